// The web client's main screens at several window sizes and pixel ratios, for looking at beside the
// desktop's pictures: in headless Chromium, served with a desktop build's assets by that build's
// stand-in, it visits at each size the home screen, the login dialog, the Ror Ere window with a bet
// on it, the account dialog and its mail, the shop, the guide, Dragon Tiger, Vu Va Dar with a spin,
// and the lobby and a table of each card and banker game that a link names, all by pointer at the
// places where a person sees them (the first login's password by Tab from the name). It fails on a
// console error or a screen that does not open.
// Saves build/tour/web-look-WIDTHxHEIGHT[@2x]-SCREEN.png.
// usage: node tools/tour/web-look.mjs [SITE_FOLDER [DESKTOP_BUILD [WIDTHxHEIGHT[@RATIO] ...]]]
// (by default each of 1136x640, 1920x1080 and 1024x768 at the pixel ratios 1 and 2, and a phone's
// 844x390 at 3)
import { cpSync, existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { check, failed, findChromium, launchWithWebGL, startStandin, summary, waitLine } from './web-common.mjs';

const site = process.argv[2] || 'build/web/www';
const desktop = process.argv[3] || 'build/check';
const sizes = (process.argv.length > 4 ? process.argv.slice(4) :
    [...['1136x640', '1920x1080', '1024x768'].flatMap((s) => [s, s + '@2']), '844x390@3'])
    .map((s) => [...s.split('@')[0].split('x').map(Number), Number(s.split('@')[1] || 1)]);
const out = 'build/tour';
mkdirSync(out, { recursive: true });

for (const need of [path.join(desktop, 'standin'), path.join(desktop, 'assets'), path.join(site, 'nimbo.wasm')]) {
    if (!existsSync(need)) {
        console.error(`web-look: ${need} is missing: build the desktop (cmake --build ${desktop}) and the web (cmake --build build/web)`);
        process.exit(2);
    }
}

const lookSite = path.join(path.dirname(site), `look-site-${process.pid}`); // its own, so that runs may go side by side
rmSync(lookSite, { recursive: true, force: true });
cpSync(site, lookSite, { recursive: true });
cpSync(path.join(desktop, 'assets'), path.join(lookSite, 'assets'), { recursive: true });
/// A stand-in of its own for each size, so that no seat or balance carries over; the site's
/// settings point at it.
async function serve() {
    const started = await startStandin(path.join(desktop, 'standin'), lookSite);
    writeFileSync(path.join(lookSite, 'settings.js'), `window.nimboSettings = {
    game_test_host: '127.0.0.1', game_port: ${started.ports.ws}, api_test_host: '127.0.0.1', api_port: ${started.ports.http},
    asset_host: window.location.host, site: window.location.origin, guide_site: window.location.origin,
    verbose: true, // the drive follows the debug lines
};
`);
    return started;
}

/// Where a point of the 1136 × 640 design lands on a page of `width` × `height` CSS pixels. A page
/// larger than the design both ways shows the stage enlarged; the views scale by the smaller of
/// the stage's two ratios to the design, at most 1. Screens and the top bar stand at the top,
/// centred across (on a stage wider than the design, as a phone's, the sides are left over), and
/// on a taller stage the home's middle and the lobby stand in the middle; dialogs and floating
/// windows are centred; Ror Ere's chat is placed from the stage's top-left corner.
function layout(width, height) {
    const enlarge = Math.max(1, Math.min(width / 1136, height / 640));
    const sw = width / enlarge, sh = height / enlarge;
    const s = Math.min(sw / 1136, sh / 640, 1);
    const css = (x, y) => ({ x: Math.round(x * enlarge), y: Math.round(y * enlarge) });
    const taller = Math.max(0, sh / s - 640); // in units of the design
    return {
        enlarge,
        screen: (x, y) => css((sw - 1136 * s) / 2 + x * s, y * s),
        home: (x, y) => css((sw - 1136 * s) / 2 + x * s, (y + Math.round(taller / 2)) * s),
        lobby: (x, y) => css((sw - 1136 * s) / 2 + x * s, Math.round(taller * s / 2) + y * s),
        dialog: (x, y) => css(sw / 2 + (x - 568) * s, sh / 2 + (y - 320) * s),
        bottom: (x, y) => css((sw - 1136 * s) / 2 + x * s, sh - (640 - y) * s),
        stage: (x, y) => css(x * s, y * s),
        // Ror Ere's chooser of stakes: under its window, whose bottom is 197.5 below the middle,
        // unless that passes the stage's bottom, as at 1136 × 640, where it stands at 465.
        chooser: (x, y) => css(sw / 2 + (x - 568) * s, Math.min(sh / 2 + 197.5 * s, sh - 175 * s) + (y - 465) * s),
    };
}

/// The games that a link names and whose lobby lists stakes: their pictures' names and codes.
const tables = [['tien-len', 'tienlen'], ['phom', 'phom'], ['mau-binh', 'maubinh'], ['ba-cay', 'bacay2'], ['xoc-dia', 'xocdia2']];

process.setMaxListeners(64); // each stand-in that a visit starts waits for the drive's exit
const browser = await launchWithWebGL(findChromium());
try {
    for (const [width, height, ratio] of sizes) await visit(width, height, ratio);
} finally {
    await browser.close();
    rmSync(lookSite, { recursive: true, force: true });
}
console.log(summary('web-look'));
process.exit(failed() ? 1 : 0);

async function visit(width, height, ratio) {
    const size = `${width}x${height}${ratio > 1 ? `@${ratio}x` : ''}`;
    const at = layout(width, height);
    let server = await serve();
    const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: ratio });
    const lines = [], errors = [];
    page.on('console', (m) => {
        lines.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    const paths = [];
    page.on('response', (r) => {
        if (r.status() >= 400) errors.push(`${r.status()}: ${r.url()}`);
        paths.push(new URL(r.url()).pathname);
    });
    const tap = async (p, ms = 1000) => {
        await page.mouse.click(p.x, p.y);
        await page.waitForTimeout(ms);
    };
    const shot = (name) => page.screenshot({ path: `${out}/web-look-${size}-${name}.png` });
    /// Waits for a line of the log that comes after the lines seen so far.
    const next = (pattern, ms = 15000) => {
        const from = lines.length;
        return async () => {
            const start = Date.now();
            for (;;) {
                const hit = lines.slice(from).find((l) => pattern.test(l));
                if (hit || Date.now() - start > ms) return hit || null;
                await page.waitForTimeout(50);
            }
        };
    };
    /// The login dialog's fields filled in: the password's tapped, or reached by Tab from the name.
    const login = async (name, { byTab = false } = {}) => {
        await tap(at.screen(615, 34), 800);
        if (name) {
            await tap(at.dialog(567, 213), 200);
            await page.keyboard.type(name, { delay: 20 });
        }
        if (byTab) await page.keyboard.press('Tab');
        else await tap(at.dialog(567, 288), 200);
        await page.keyboard.type('demo1234', { delay: 20 });
        await page.waitForTimeout(300);
    };
    try {
        await page.goto(server.url);
        if (!check(await waitLine(lines, /^PushEvent : get_jackpot_complete$/, 30000), `${size}: the home screen opens`)) return;
        await page.waitForTimeout(2500);
        await shot('home');
        const canvas = await page.evaluate(() => {
            const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
            const page = document.scrollingElement;
            return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, scrolls: page.scrollWidth > innerWidth || page.scrollHeight > innerHeight };
        });
        check(canvas.w === Math.round(width * ratio) && canvas.h === Math.round(height * ratio) && canvas.cssW === width &&
            canvas.cssH === height && !canvas.scrolls,
            `${size}: the canvas fills the page at the device's pixels, without scrollbars: ${JSON.stringify(canvas)}`);

        // The pictures at the density that they are shown at, as on the desktop: 2x once the stage
        // is drawn larger than the design.
        const dense = Math.max(width / 1136, height / 640) * ratio > 1;
        check(paths.some((p) => p.endsWith(dense ? '/BGHome@2x.jpg' : '/BGHome.jpg')),
            `${size}: the home's background is drawn at ${dense ? 2 : 1}x`);

        await login('demo', { byTab: true });
        await shot('login');
        const loggedIn = next(/^handleWebSocketMessage : \{"success":true,"callId":"5"/);
        await tap(at.dialog(665, 372), 0);
        if (!check(await loggedIn(), `${size}: a login typed at the name's place and, after a Tab, in the password logs in`)) return;
        await page.waitForTimeout(2500); // the Ror Ere window, which a login opens
        await shot('ror-ere');
        await rorEre();
        await tap(at.dialog(884, 149), 1000); // its close button
        await shot('home-in');

        await tap(at.screen(50, 35), 1500); // the avatar
        await shot('account');
        await tap(at.dialog(567, 136), 1500); // the mail's tab
        await shot('mail');
        await tap(at.dialog(978, 90), 1000);

        await tap(at.screen(958, 34), 1500); // the shop
        await shot('shop');
        await tap(at.dialog(978, 90), 1000);

        await tap(at.bottom(795, 607), 2000); // the guide, on the bottom bar
        await shot('guide');
        await tap(at.dialog(978, 90), 1000);

        await tap(at.home(567, 350), 5000); // Dragon Tiger's tile on the hot games
        await shot('dragon-tiger');
        await tap(at.screen(32, 32), 2000);

        await tap(at.home(829, 145), 1000); // the tab of the house's games
        const slot = next(/^senData : .*"SlotChoosePaylines"/);
        await tap(at.home(990, 350), 0); // Vu Va Dar's tile
        check(await slot(), `${size}: Vu Va Dar opens from its tile`);
        await page.waitForTimeout(3000);
        await shot('slot');
        const spun = next(/^handleWebSocketMessage : \{"method":"SlotResult"/);
        await tap(at.screen(1012, 599), 0); // spin, on the machine's bar
        check(await spun(), `${size}: a press of spin turns the reels`);
        await page.waitForTimeout(2500);
        await shot('slot-spin');

        // Again with links that name each game, so that the login goes on to its lobby; each on a
        // stand-in of its own, where the player sits at no table yet.
        for (const [link, code] of tables) {
            server.child.kill();
            server = await serve();
            const again = next(/^PushEvent : get_jackpot_complete$/, 30000);
            await page.goto(server.url + '?n=' + link);
            if (!check(await again(), `${size}: the page opens again for ${link}`)) return;
            await page.waitForTimeout(2500);
            await login('demo');
            const lobby = next(new RegExp(`^senData : .*"get_requirement_list".*"game_code":"${code}"`));
            await tap(at.dialog(665, 372), 0);
            if (!check(await lobby(), `${size}: the next login opens the lobby that the link names (${link})`)) return;
            await page.waitForTimeout(2500);
            await shot(`lobby-${link}`);
            const joined = next(new RegExp(`^handleWebSocketMessage : \\{"success":true,"callId":"\\d+","data":\\{"id":\\d+,"game_code":"${code}"`));
            await tap(at.lobby(344, 290), 0); // the lowest stake
            check(await joined(), `${size}: the lowest stake of ${link}'s lobby seats the player`);
            await page.waitForTimeout(5000);
            await shot(`table-${link}`);
        }

        const missing = lines.filter((l) => /^error: /.test(l));
        check(missing.length === 0, `${size}: every file loads${missing.length ? ':\n  ' + missing.join('\n  ') : ''}`);
        check(errors.length === 0, `${size}: no error in the console${errors.length ? ':\n  ' + errors.join('\n  ') : ''}`);
    } finally {
        if (process.env.WEB_LOG) writeFileSync(`${out}/web-look-${size}.log`, lines.join('\n'));
        await page.close();
        server.child.kill();
    }

    /// A bet on Xỉu: the side's box, then a chip of the chooser and its confirmation, again until
    /// the match takes bets.
    async function rorEre() {
        // A line of Vietnamese in its chat: "ơi" composed as an input method composes it, the rest
        // typed as text.
        await tap(at.stage(178, 480), 300); // the chat's field
        await page.keyboard.type('Tài đi anh em ', { delay: 20 });
        const ime = await page.context().newCDPSession(page);
        await ime.send('Input.imeSetComposition', { text: 'o', selectionStart: 1, selectionEnd: 1 });
        await ime.send('Input.imeSetComposition', { text: 'ơi', selectionStart: 2, selectionEnd: 2 });
        await page.waitForTimeout(300);
        await shot('ror-ere-typing');
        // The page's text field lies over the field typed in, where an input method's window and an
        // on-screen keyboard look for it.
        const field = await page.evaluate(() => {
            const r = document.getElementById('nimbo-text').getBoundingClientRect();
            return { x: Math.round(r.x + r.width / 2), y: Math.round(r.y + r.height / 2), focused: document.activeElement.id };
        });
        const middle = at.stage(178, 480);
        check(field.focused === 'nimbo-text' && Math.abs(field.x - middle.x) < 25 * at.enlarge && Math.abs(field.y - middle.y) < 10 * at.enlarge,
            `${size}: the page's text field is focused over the chat's field, about ${JSON.stringify(middle)}: ${JSON.stringify(field)}`);
        await ime.send('Input.insertText', { text: 'ơi' });
        await ime.detach();
        const said = next(/^senData : .*"VevidoChat".*Tài đi anh em ơi/);
        await tap(at.stage(323, 480), 0); // send
        check(await said(), `${size}: a line of Vietnamese typed and composed in Ror Ere's chat is sent as it stands`);
        await page.waitForTimeout(800);
        await tap(at.stage(348, 133), 800); // the chat's close button
        const betted = /^handleWebSocketMessage : .*"moneyValue":10000/;
        for (let i = 0; i < 12 && !lines.some((l) => betted.test(l)); ++i) {
            await tap(at.dialog(785, 336), 800); // Xỉu's box
            if (!i) await shot('ror-ere-choose');
            await tap(at.chooser(670, 499), 300); // 10K
            await tap(at.chooser(801, 605), 2000); // its confirmation
        }
        check(lines.some((l) => betted.test(l)), `${size}: a bet of 10K on Ror Ere's Xỉu is taken`);
        await shot('ror-ere-bet');
    }
}
