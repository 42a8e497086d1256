// The web client's main screens at several window sizes, for looking at beside the desktop's
// pictures: in headless Chromium, served with a desktop build's assets by that build's stand-in, it
// visits at each size the home screen, the login dialog, the Tiến Lên lobby and a table there, the
// Ror Ere window, the account dialog, the shop, Dragon Tiger and Vu Va Dar, all by pointer at the
// places where a person sees them. It fails on a console error or a screen that does not open.
// Saves build/tour/web-look-WIDTHxHEIGHT-SCREEN.png.
// usage: node tools/tour/web-look.mjs [SITE_FOLDER [DESKTOP_BUILD [WIDTHxHEIGHT ...]]]
import { cpSync, existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { check, failed, findChromium, launchWithWebGL, startStandin, summary, waitLine } from './web-common.mjs';

const site = process.argv[2] || 'build/web/www';
const desktop = process.argv[3] || 'build/check';
const sizes = (process.argv.length > 4 ? process.argv.slice(4) : ['1136x640', '1920x1080', '1024x768'])
    .map((s) => s.split('x').map(Number));
const out = 'build/tour';
mkdirSync(out, { recursive: true });

for (const need of [path.join(desktop, 'standin'), path.join(desktop, 'assets'), path.join(site, 'nimbo.wasm')]) {
    if (!existsSync(need)) {
        console.error(`web-look: ${need} is missing: build the desktop (cmake --build ${desktop}) and the web (cmake --build build/web)`);
        process.exit(2);
    }
}

const lookSite = path.join(path.dirname(site), 'look-site');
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
/// the stage's two ratios to the design, at most 1. Screens stand at the top, centred across, and
/// on a taller stage the home's middle and the lobby stand in the middle; dialogs and floating
/// windows are centred; the top bar's right part keeps to the right edge.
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
        right: (x, y) => css(sw - (1136 - x) * s, y * s),
        left: (x, y) => css(x * s, y * s),
    };
}

const browser = await launchWithWebGL(findChromium());
try {
    for (const [width, height] of sizes) await visit(width, height);
} finally {
    await browser.close();
    rmSync(lookSite, { recursive: true, force: true });
}
console.log(summary('web-look'));
process.exit(failed() ? 1 : 0);

async function visit(width, height) {
    const size = `${width}x${height}`;
    const at = layout(width, height);
    const { child: standin, url } = await serve();
    const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: 1 });
    const lines = [], errors = [];
    page.on('console', (m) => {
        lines.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('response', (r) => {
        if (r.status() >= 400) errors.push(`${r.status()}: ${r.url()}`);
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
    const login = async (name) => {
        await tap(at.right(615, 34), 800);
        if (name) {
            await tap(at.dialog(567, 213), 200);
            await page.keyboard.type(name, { delay: 20 });
        }
        await tap(at.dialog(567, 288), 200);
        await page.keyboard.type('demo1234', { delay: 20 });
        await page.waitForTimeout(300);
    };
    try {
        await page.goto(url);
        if (!check(await waitLine(lines, /^PushEvent : get_jackpot_complete$/, 30000), `${size}: the home screen opens`)) return;
        await page.waitForTimeout(2500);
        await shot('home');
        const canvas = await page.evaluate(() => {
            const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
            return { w: c.width, h: c.height, cssW: r.width, cssH: r.height };
        });
        check(canvas.w === width && canvas.h === height && canvas.cssW === width && canvas.cssH === height,
            `${size}: the canvas fills the page at the device's pixels: ${JSON.stringify(canvas)}`);

        await login('demo');
        await shot('login');
        const loggedIn = next(/^handleWebSocketMessage : \{"success":true,"callId":"5"/);
        await tap(at.dialog(665, 372), 0);
        if (!check(await loggedIn(), `${size}: a login typed at the fields' places logs in`)) return;
        await page.waitForTimeout(2500); // the Ror Ere window, which a login opens
        await shot('ror-ere');
        await tap(at.dialog(884, 149), 1000); // its close button
        await shot('home-in');

        await tap(at.left(50, 35), 1500); // the avatar
        await shot('account');
        await tap(at.dialog(978, 90), 1000);

        await tap(at.right(958, 34), 1500); // the shop
        await shot('shop');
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

        // Again with a link that names Tiến Lên, so that the login goes on to its lobby; the name
        // is remembered.
        const again = next(/^PushEvent : get_jackpot_complete$/, 30000);
        await page.goto(url + '?n=tien-len');
        if (!check(await again(), `${size}: the page opens again`)) return;
        await page.waitForTimeout(2500);
        await login(null);
        const lobby = next(/^senData : .*"get_requirement_list".*"game_code":"tienlen"/);
        await tap(at.dialog(665, 372), 0);
        if (!check(await lobby(), `${size}: the next login opens the lobby that the link names`)) return;
        await page.waitForTimeout(2500);
        await shot('lobby');
        const dealt = next(/^tienlen_money_change_game_session$/, 30000);
        await tap(at.lobby(764, 290), 0); // the stake of 1K
        check(await dealt(), `${size}: a stake of the lobby seats the player and the round starts`);
        await page.waitForTimeout(2000);
        await shot('table');

        const missing = lines.filter((l) => /^error: /.test(l));
        check(missing.length === 0, `${size}: every file loads${missing.length ? ':\n  ' + missing.join('\n  ') : ''}`);
        check(errors.length === 0, `${size}: no error in the console${errors.length ? ':\n  ' + errors.join('\n  ') : ''}`);
    } finally {
        await page.close();
        standin.kill();
    }
}
