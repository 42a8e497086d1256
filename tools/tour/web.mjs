// The tour's web stop: the web client itself in headless Chromium at 1x, served with a desktop
// build's assets by that build's stand-in. It opens the page with "?n=tien-len", logs in by typing
// into the login dialog, lands in that game's lobby, and after a reload finds the name but not the
// password remembered; seated at a Tiến Lên table meanwhile, the next login finds the table again and
// a card is played there by pointer. At a pixel ratio of 2 it opens the guide in its iframe, logs in and
// spins Vu Va Dar once; at 1920 × 1080 the splash shows before the shared atlases come, and the
// stage is enlarged to fill the page, iframe and all; at 1280 × 720 the 2x pictures come. No
// console error is allowed. It measures the program's gzipped size and
// what the page downloads before the home screen, and fails above the limits of the web build.
// Saves build/tour/web-*.png.
// usage: node tools/tour/web.mjs [SITE_FOLDER [DESKTOP_BUILD]]
import { cpSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { check, failed, findChromium, launchWithWebGL, startStandin, summary, waitLine } from './web-common.mjs';
import WebSocket from 'ws';

const site = process.argv[2] || 'build/web/www';
const desktop = process.argv[3] || 'build/check';
const out = 'build/tour';
mkdirSync(out, { recursive: true });

const kMaxCodeGzipped = 1.5 * 1024 * 1024;
const kMaxBeforeHome = 8 * 1024 * 1024;
const mb = (bytes) => (bytes / 1024 / 1024).toFixed(2) + ' MB';

for (const need of [path.join(desktop, 'standin'), path.join(desktop, 'assets'), path.join(site, 'nimbo.wasm')]) {
    if (!existsSync(need)) {
        console.error(`web: ${need} is missing: build the desktop (cmake --build ${desktop}) and the web (cmake --build build/web)`);
        process.exit(2);
    }
}

// The program's size as a server would send it compressed.
const code = ['nimbo.wasm', 'nimbo.js'].reduce((sum, f) => sum + gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length, 0);
check(code <= kMaxCodeGzipped, `the program is ${mb(code)} gzipped (nimbo.wasm and nimbo.js), at most ${mb(kMaxCodeGzipped)}`);

// The site with the desktop build's assets beside it; its settings point at the stand-in that
// serves it, whose ports are known once it listens.
const tourSite = path.join(path.dirname(site), 'tour-site');
rmSync(tourSite, { recursive: true, force: true });
cpSync(site, tourSite, { recursive: true });
cpSync(path.join(desktop, 'assets'), path.join(tourSite, 'assets'), { recursive: true });
const { child: standin, ports, url } = await startStandin(path.join(desktop, 'standin'), tourSite);
writeFileSync(path.join(tourSite, 'settings.js'), `window.nimboSettings = {
    game_test_host: '127.0.0.1', game_port: ${ports.ws}, api_test_host: '127.0.0.1', api_port: ${ports.http},
    asset_host: window.location.host, site: window.location.origin, guide_site: window.location.origin,
    verbose: true, // the drive follows the debug lines
};
`);

const browser = await launchWithWebGL(findChromium());
const lines = [], errors = [];
let downloaded = 0;
const files = [];
/// Waits for the home screen: the first jackpot list, then the home screen's own files.
async function home(page) {
    return (await waitLine(lines, /^PushEvent : get_jackpot_complete$/, 30000)) && (await page.waitForTimeout(2500), true);
}
const at = { login: { x: 615, y: 34 }, name: { x: 567, y: 213 }, password: { x: 567, y: 288 }, submit: { x: 665, y: 372 } };
async function openLogin(page) {
    await page.mouse.click(at.login.x, at.login.y);
    await page.waitForTimeout(800); // the dialog's opening
}
async function storage(page) {
    return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
}

try {
    const page = await browser.newPage({ viewport: { width: 1136, height: 640 }, deviceScaleFactor: 1 });
    page.on('console', (m) => {
        lines.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
        if (process.env.WEB_VERBOSE) console.log('  | ' + m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('requestfailed', (r) => errors.push(`failed: ${r.url()}`));
    page.on('response', async (r) => {
        if (r.status() >= 400) errors.push(`${r.status()}: ${r.url()}`);
        const body = await r.body().catch(() => null);
        if (!body) return;
        downloaded += body.length;
        files.push({ url: r.url(), size: body.length });
    });

    await page.goto(url + '?n=tien-len');
    check(await home(page), 'the client starts on the stand-in\'s first jackpot list');
    const beforeHome = downloaded;
    check(beforeHome <= kMaxBeforeHome, `${mb(beforeHome)} downloaded before the home screen at 1x, at most ${mb(kMaxBeforeHome)}`);
    const fetched = (name) => files.some((f) => new URL(f.url).pathname.endsWith('/' + name));
    check(!fetched('PlayingTable.png') && !fetched('PlayingTLMN.png'), 'the table\'s atlases are not fetched at start');
    const largest = [...files].sort((a, b) => b.size - a.size).slice(0, 6);
    console.log('     the largest: ' + largest.map((f) => `${new URL(f.url).pathname} ${mb(f.size)}`).join(', '));
    await page.screenshot({ path: `${out}/web-home.png` });
    const missing = lines.filter((l) => /^error: /.test(l));
    check(missing.length === 0, `every start-up file loads${missing.length ? ':\n  ' + missing.join('\n  ') : ''}`);

    await openLogin(page);
    // A tap focuses the page's text field on the client's next turn; a person types after that.
    await page.mouse.click(at.name.x, at.name.y);
    await page.waitForTimeout(200);
    await page.keyboard.type('demo', { delay: 20 });
    await page.mouse.click(at.password.x, at.password.y);
    await page.waitForTimeout(200);
    await page.keyboard.type('demo1234', { delay: 20 });
    await page.waitForTimeout(300);
    await page.screenshot({ path: `${out}/web-login.png` });
    await page.mouse.click(at.submit.x, at.submit.y);
    check(await waitLine(lines, /^gameCode : tienlen$/, 10000), 'the login by typing opens the game that the link names');
    check(await waitLine(lines, /^senData : .*"get_requirement_list".*"game_code":"tienlen"/, 10000),
        'and its lobby asks for its stakes');
    await page.waitForTimeout(2500);
    await page.screenshot({ path: `${out}/web-lobby.png` });

    lines.length = 0;
    await page.reload();
    check(await home(page), 'after a reload the client starts again');
    const kept = await storage(page);
    const values = Object.values(kept);
    check(Object.entries(kept).some(([k, v]) => k.endsWith('/username') && v === 'demo'), 'the name is remembered');
    check(!values.some((v) => v.includes('demo1234')) && !Object.keys(kept).some((k) => /pass/i.test(k)),
        'the password is not');
    await openLogin(page);
    await page.screenshot({ path: `${out}/web-remembered.png` });
    await atPixelRatio2();
    await enlarged();
    await denseAt(1280, 720);
    await playACard(page);
    check(['PlayingTable.png', 'PlayingTable.xml', 'PlayingTLMN.png', 'PlayingTLMN.xml'].every(fetched),
        'the table fetches its atlases when it opens');
    check(errors.length === 0, `no error in the console${errors.length ? ':\n  ' + errors.join('\n  ') : ''}`);
} finally {
    await browser.close();
    standin.kill();
    rmSync(tourSite, { recursive: true, force: true });
}
console.log(summary('web'));

/// A second page at a pixel ratio of 2, laid out as the first in CSS pixels: the guide's page in an
/// iframe over its dialog, gone with the dialog; a login typed at the same places as at 1x; and one
/// spin of Vu Va Dar, opened from its home tile, whose reels stop and re-arm the machine and whose
/// balance follows the server's. Saves build/tour/web-guide.png, web-slot.png and web-slot-home.png.
async function atPixelRatio2() {
    const page = await browser.newPage({ viewport: { width: 1136, height: 640 }, deviceScaleFactor: 2 });
    const seen = [], paths = [];
    page.on('response', (r) => paths.push(new URL(r.url()).pathname));
    page.on('console', (m) => {
        seen.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url);
    check(await waitLine(seen, /^PushEvent : get_jackpot_complete$/, 30000), 'at a pixel ratio of 2 the client starts');
    await page.waitForTimeout(2500);
    const frames = () => page.evaluate(() => [...document.querySelectorAll('iframe')].map((f) => {
        const r = f.getBoundingClientRect();
        return { src: f.src, shown: f.style.display !== 'none', x: r.x, y: r.y, w: r.width, h: r.height };
    }));
    await page.mouse.click(795, 607); // the guide, on the bottom bar
    await page.waitForTimeout(1500);
    const guide = await frames();
    // The web view is 805 × 367 on the dialog's paper panel, the dialog centred at its design size.
    check(guide.length === 1 && guide[0].shown && guide[0].src.endsWith('/huong-dan') && guide[0].w === 805 &&
        guide[0].h === 367 && Math.abs(guide[0].x + guide[0].w / 2 - 568) < 1,
        `the guide's page is an iframe over its dialog, at the dialog's size in CSS pixels: ${JSON.stringify(guide)}`);
    const framed = page.frames().find((f) => f.url().endsWith('/huong-dan'));
    check(!!framed && (await framed.locator('h1').count()) > 0, 'and the guide site\'s page is in it');
    await page.screenshot({ path: `${out}/web-guide.png` });
    await page.mouse.click(978, 90); // the dialog's close button
    await page.waitForTimeout(800);
    check((await frames()).length === 0, 'closing the dialog removes the iframe');

    await openLogin(page);
    await page.mouse.click(at.name.x, at.name.y);
    await page.waitForTimeout(200);
    await page.keyboard.type('demo', { delay: 20 });
    await page.mouse.click(at.password.x, at.password.y);
    await page.waitForTimeout(200);
    await page.keyboard.type('demo1234', { delay: 20 });
    await page.mouse.click(at.submit.x, at.submit.y);
    const data = await waitLine(seen, /^handleWebSocketMessage : \{"success":true,"callId":"5"/, 10000);
    check(!!data, 'a login typed at the places of 1x logs in: the dialogs keep their size in CSS pixels');
    if (!data) return page.close();
    const before = JSON.parse(data.slice(data.indexOf('{'))).data.currency.money;
    await page.waitForTimeout(1500);
    await page.mouse.click(884, 149); // the close button of the Ror Ere window, which a login opens
    await page.waitForTimeout(800);

    await page.mouse.click(852, 145); // the tab of the house's games
    await page.waitForTimeout(800);
    await page.mouse.click(990, 350); // Vu Va Dar's tile
    check(await waitLine(seen, /^senData : .*"SlotChoosePaylines"/, 10000), 'Vu Va Dar opens from its tile');
    check(paths.some((p) => p.endsWith('/SlotVuVaDar@2x.png')), 'with its atlas drawn for the pixel ratio of 2');
    await page.waitForTimeout(1500);
    const spins = () => seen.filter((l) => /^senData : .*"method":"SlotSpin"/.test(l)).length;
    const spin = { x: 1012, y: 599 };
    await page.mouse.click(spin.x, spin.y);
    const pushed = await waitLine(seen, /^handleWebSocketMessage : \{"method":"SlotResult"/, 10000);
    check(spins() === 1 && !!pushed, 'a press of spin sends one spin, and the server answers with its grid');
    if (!pushed) return page.close();
    const result = JSON.parse(pushed.slice(pushed.indexOf('{'))).data;
    await page.waitForTimeout(1000);
    await page.mouse.click(spin.x, spin.y); // while the reels run: nothing more is sent
    await page.waitForTimeout(2800);
    await page.screenshot({ path: `${out}/web-slot.png` });
    await page.waitForTimeout(1500);
    check(spins() === 1, 'spin does nothing while the reels turn');
    // A busy machine draws fewer frames and the reels take longer to rest: press now and then until
    // the next spin is taken.
    for (let i = 0; i < 20 && spins() < 2; ++i) {
        await page.mouse.click(spin.x, spin.y);
        await page.waitForTimeout(500);
    }
    check(spins() === 2, 'once the reels have stopped, the machine takes the next spin');
    const balance = seen.map((l) => /^handleWebSocketMessage : (\{"method":"player_data_change".*)$/.exec(l))
        .filter(Boolean).map((m) => JSON.parse(m[1]).data.currency.money);
    const expected = before - 20 * 25 + Number(result.sumWonMoney || 0);
    check(balance[0] === expected && seen.some((l) => l === 'PushEvent : change_info_player'),
        `the balance follows the server: ${before} less the stake of 500 and plus ${result.sumWonMoney} won is ${balance[0]}`);
    await page.waitForTimeout(4000);
    await page.mouse.click(41, 37); // back
    await page.waitForTimeout(1500);
    await page.screenshot({ path: `${out}/web-slot-home.png` });
    await page.close();
}

/// A page of 1920 × 1080 at a pixel ratio of 1 shows the stage enlarged to fill it, as a desktop
/// window of that size does, and what the page puts over the canvas follows: the guide's iframe is
/// the dialog's web view enlarged as much, centred, at the places of the enlarged bottom bar.
async function enlarged() {
    const page = await browser.newPage({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 });
    const seen = [];
    page.on('console', (m) => {
        seen.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    // The shared atlases are held back until the splash has shown: its pictures come first.
    const held = [];
    let holding = true;
    await page.route('**/assets/spritesheet/**', (route) => (holding ? held.push(route) : route.continue()));
    await page.goto(url);
    let red = 0;
    for (const end = Date.now() + 15000; Date.now() < end && red < 60;) {
        await page.waitForTimeout(300);
        red = await redness(page);
    }
    check(red >= 60, `while the atlases come, the splash shows its picture, not bare black (red ${red.toFixed(0)} of 255)`);
    await page.screenshot({ path: `${out}/web-splash.png` });
    holding = false;
    for (const route of held) await route.continue();
    check(await waitLine(seen, /^PushEvent : get_jackpot_complete$/, 30000), 'at 1920 × 1080 the client starts');
    await page.waitForTimeout(2500);
    const k = 1080 / 640;
    await page.mouse.click(960 + (795 - 568) * k, 607 * k); // the guide, on the bottom bar
    await page.waitForTimeout(1500);
    const frames = () => page.evaluate(() => [...document.querySelectorAll('iframe')].map((f) => {
        const r = f.getBoundingClientRect();
        return { x: r.x, w: r.width, h: r.height };
    }));
    const enlargedAs = (guide, k, middle) => guide.length === 1 && Math.abs(guide[0].w - 805 * k) < 1 &&
        Math.abs(guide[0].h - 367 * k) < 1 && Math.abs(guide[0].x + guide[0].w / 2 - middle) < 1;
    let guide = await frames();
    check(enlargedAs(guide, k, 960), `and its guide's iframe is the dialog's web view enlarged as much: ${JSON.stringify(guide)}`);
    await page.screenshot({ path: `${out}/web-1920.png` });
    // Half as large again: the stage keeps its size in its own units, and only its scale changes.
    await page.setViewportSize({ width: 2880, height: 1620 });
    await page.waitForTimeout(1000);
    guide = await frames();
    check(enlargedAs(guide, 1.5 * k, 1440), `grown to 2880 × 1620, the page keeps the iframe over the dialog: ${JSON.stringify(guide)}`);
    await page.close();
}

/// A page a little larger than the design at a pixel ratio of 1 enlarges the stage, and draws it
/// with the 2x pictures, as a desktop window of that size does, not the 1x ones blown up.
async function denseAt(width, height) {
    const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: 1 });
    const seen = [], paths = [];
    page.on('console', (m) => seen.push(m.text()));
    page.on('response', (r) => paths.push(new URL(r.url()).pathname));
    await page.goto(url);
    check(await waitLine(seen, /^PushEvent : get_jackpot_complete$/, 30000) &&
        paths.some((p) => p.endsWith('/BGHome@2x.jpg')) && !paths.some((p) => p.endsWith('/BGHome.jpg')),
        `at ${width} × ${height} and a pixel ratio of 1 the home is drawn with the 2x pictures`);
    await page.close();
}

/// The mean red of what the page shows, 0 to 255.
async function redness(page) {
    const png = (await page.screenshot()).toString('base64');
    return page.evaluate(async (data) => {
        const picture = new Image();
        picture.src = 'data:image/png;base64,' + data;
        await picture.decode();
        const canvas = document.createElement('canvas');
        canvas.width = picture.width;
        canvas.height = picture.height;
        const g = canvas.getContext('2d');
        g.drawImage(picture, 0, 0);
        const pixels = g.getImageData(0, 0, canvas.width, canvas.height).data;
        let sum = 0;
        for (let i = 0; i < pixels.length; i += 4) sum += pixels[i];
        return sum / (pixels.length / 4);
    }, png);
}

/// Seats the ready account at a Tiến Lên table over a link of its own, which also hears what the table
/// hears; logs the page in (the login dialog is open with the remembered name), which brings the player
/// back to that table; and plays a card there by pointer: the lowest when the own seat leads, a higher
/// single on a single, else a pass. Saves build/tour/web-table.png.
async function playACard(page) {
    const seat = new WebSocket(`ws://127.0.0.1:${ports.ws}/ws`);
    const heard = [], arrived = new Map();
    seat.on('message', (m) => {
        const message = JSON.parse(String(m));
        arrived.set(message.data, Date.now());
        heard.push(message);
    });
    await new Promise((resolve, reject) => seat.once('open', resolve).once('error', reject));
    const ask = (method, callId, data) => seat.send(JSON.stringify({ method, callId, data }));
    ask('auth', '1', { type: 'auth_player_by_password', username: 'demo', password: 'demo1234' });
    const auth = await until(() => heard.find((m) => m.callId === '1'));
    const me = auth && auth.data.player_id;
    ask('join_requirement', '72', { game_code: 'tienlen', currency_type: 'money', requirement: 10000 });
    check(await until(() => heard.find((m) => m.callId === '72' && m.success)), 'the stand-in seats the player');

    // The bar and the hand on the 1136 × 640 stage.
    const bar = { pass: [535, 605], play: [707, 605], deselect: [879, 605], sort: [1051, 605] };
    const click = (p) => page.mouse.click(p[0], p[1]);
    await page.mouse.click(at.password.x, at.password.y);
    await page.waitForTimeout(400);
    await page.keyboard.type('demo1234', { delay: 20 });
    await page.waitForTimeout(300);
    await page.mouse.click(at.submit.x, at.submit.y);
    check(await waitLine(lines, /^tienlen_money_(about_to_start_game|start_game_session|change_game_session)$/, 40000),
        'the login brings the player back to the table');

    const changes = () => heard.filter((m) => m.method === 'tienlen_money_change_game_session').map((m) => m.data);
    // The own play, made before the stand-in would have made it for a player who let the 30 s run out.
    const myPlay = () => {
        const all = changes();
        const i = all.findIndex((s) => s.owner_id_of_cards_on_table === me && (s.cards_on_table || []).length === 1);
        return i > 0 && arrived.get(all[i]) - arrived.get(all[i - 1]) < 25000 ? all[i] : null;
    };
    await until(() => changes().length, 20000);
    await page.waitForTimeout(1500);
    await click(bar.sort); // once: by value, as the server orders the hand, so an index names the same card
    await page.waitForTimeout(300);
    const ranks = ['3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k', 'a', '2'];
    const order = (id) => ranks.indexOf(id.split(' ')[1]) * 4 + 'scdh'.indexOf(id.split(' ')[0]);
    let acted = -1;
    for (const end = Date.now() + 180000; Date.now() < end && !myPlay();) {
        const all = changes(), now = all[all.length - 1];
        if (!now || now.current_player_id_turn !== me || acted === all.length) {
            await page.waitForTimeout(200);
            continue;
        }
        acted = all.length;
        const hand = now.cards || [], table = now.cards_on_table || [];
        let pick = -1;
        if (!now.turn_counter) pick = 0;
        else if (table.length === 1) pick = hand.findIndex((c) => order(c) > order(table[0]));
        await click(bar.deselect);
        if (pick < 0) {
            await click(bar.pass);
            continue;
        }
        await page.mouse.click(210 + 50 * pick + 22, 484);
        await page.waitForTimeout(200);
        await page.screenshot({ path: `${out}/web-table.png` });
        await click(bar.play);
        await page.waitForTimeout(500);
    }
    check(!!myPlay(), 'a card tapped and played in the browser lands on the table');
    seat.close();
}

async function until(test, ms = 10000) {
    for (const end = Date.now() + ms; Date.now() < end;) {
        const got = test();
        if (got) return got;
        await new Promise((r) => setTimeout(r, 50));
    }
    return null;
}
process.exit(failed() ? 1 : 0);
