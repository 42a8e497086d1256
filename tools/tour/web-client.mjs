// Starts the web client itself in headless Chromium against the stand-in server, with the assets
// of a desktop build: it must read the page's settings, load its atlases over HTTP through the
// browser's decoder and start on the stand-in's first jackpot list; then, seated at a Tiến Lên table,
// log in through its dialog, find the table again and play a card by pointer. Saves
// build/tour/web-client.png and web-client-table.png.
// usage: node tools/tour/web-client.mjs [SITE_FOLDER [DESKTOP_BUILD]]
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import { serve } from '../web/serve.mjs';
import { findChromium, launchWithWebGL, waitLine } from './web-common.mjs';
import WebSocket from 'ws';

const site = process.argv[2] || 'build/web/www';
const desktop = process.argv[3] || 'build/check';
const out = 'build/tour';
mkdirSync(out, { recursive: true });

let failures = 0, passes = 0;
function check(ok, what) {
    if (ok) ++passes;
    else ++failures;
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}

/// A port that is free on loopback now.
function freePort() {
    return new Promise((resolve, reject) => {
        const probe = createServer();
        probe.once('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

for (const need of [path.join(desktop, 'standin'), path.join(desktop, 'assets')]) {
    if (!existsSync(need)) {
        console.error(`web-client: ${need} is missing: build the desktop first (cmake --build ${desktop})`);
        process.exit(2);
    }
}

// The site with the desktop build's assets beside it, and settings that point at this stand-in.
const httpPort = await freePort(), wsPort = await freePort();
const tourSite = path.join(path.dirname(site), 'tour-site');
rmSync(tourSite, { recursive: true, force: true });
cpSync(site, tourSite, { recursive: true });
cpSync(path.join(desktop, 'assets'), path.join(tourSite, 'assets'), { recursive: true });
writeFileSync(path.join(tourSite, 'settings.js'), `window.nimboSettings = {
    game_test_host: '127.0.0.1', game_port: ${wsPort}, api_test_host: '127.0.0.1', api_port: ${httpPort},
    asset_host: window.location.host, site: window.location.origin,
};
`);

const standin = spawn(path.join(desktop, 'standin'), ['--http-port', String(httpPort), '--ws-port', String(wsPort), '--quiet'],
    { stdio: 'inherit' });
const { server, url } = await serve(tourSite, 0);
const browser = await launchWithWebGL(findChromium());
try {
    const page = await browser.newPage({ viewport: { width: 1136, height: 640 } });
    const lines = [], errors = [];
    page.on('console', (m) => {
        lines.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url + '?n=tien-len&i=7');
    check(await waitLine(lines, /^flatform web$|PushEvent : resize_screen/), 'the client takes the web branch');
    check(await waitLine(lines, /^PushEvent : get_jackpot_complete$/, 30000), 'it starts on the stand-in\'s first jackpot list');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: `${out}/web-client.png` });
    const unexpected = errors.filter((e) => !/Failed to load resource/.test(e));
    check(unexpected.length === 0, `no error but missing files in the console${unexpected.length ? ': ' + unexpected.join(' | ') : ''}`);
    const missing = lines.filter((l) => /^error: /.test(l));
    if (missing.length) console.log(`note: the client could not load ${missing.length} files:\n  ${missing.join('\n  ')}`);
    await playACard(page, lines);
} finally {
    await browser.close();
    server.close();
    standin.kill();
    rmSync(tourSite, { recursive: true, force: true });
}
console.log(`web-client: ${passes} passed, ${failures} failed`);

/// Seats the ready account at a Tiến Lên table over a link of its own, which also hears what the table
/// hears; logs the page in through its dialog, which brings the player back to that table; and plays a
/// card there by pointer: the lowest when the own seat leads, a higher single on a single, else a pass.
async function playACard(page, lines) {
    const seat = new WebSocket(`ws://127.0.0.1:${wsPort}/ws`);
    const heard = [];
    const arrived = new Map();
    seat.on('message', (m) => {
        const message = JSON.parse(String(m));
        arrived.set(message.data, Date.now());
        heard.push(message);
    });
    await new Promise((resolve, reject) => seat.once('open', resolve).once('error', reject));
    const ask = (method, callId, data) => seat.send(JSON.stringify({ method, callId, data }));
    ask('auth', '1', { type: 'auth_player_by_password', username: 'demo', password: 'demo1234' });
    await until(() => heard.find((m) => m.callId === '1'));
    const me = heard.find((m) => m.callId === '1').data.player_id;
    ask('join_requirement', '72', { game_code: 'tienlen', currency_type: 'money', requirement: 10000 });
    check(await until(() => heard.find((m) => m.callId === '72' && m.success)), 'the stand-in seats the player');

    // Places on the 1136 × 640 stage: the top bar's login, the dialog's fields, the bar and the hand.
    const at = { login: [616, 35], user: [568, 213], password: [568, 288], pass: [535, 605], play: [707, 605],
        deselect: [879, 605], sort: [1051, 605] };
    const click = (p) => page.mouse.click(p[0], p[1]);
    await click(at.login);
    await page.waitForTimeout(600);
    // Each field takes the keys once the page's input has the focus that the tap gives it.
    for (const [field, text] of [[at.user, 'demo'], [at.password, 'demo1234']]) {
        await click(field);
        await page.waitForTimeout(400);
        await page.keyboard.type(text, { delay: 30 });
        await page.waitForTimeout(200);
    }
    await page.keyboard.press('Enter');
    check(await waitLine(lines, /^tienlen_money_(about_to_start_game|start_game_session|change_game_session)$/, 40000), 'the login brings the player back to the table');

    const changes = () => heard.filter((m) => m.method === 'tienlen_money_change_game_session').map((m) => m.data);
    // The own play, made before the stand-in would have made it for a player who let the 30 s run out.
    const myPlay = () => {
        const all = changes();
        const at = all.findIndex((s) => s.owner_id_of_cards_on_table === me && (s.cards_on_table || []).length === 1);
        return at > 0 && arrived.get(all[at]) - arrived.get(all[at - 1]) < 25000 ? all[at] : null;
    };
    await until(() => changes().length, 20000);
    await page.waitForTimeout(1500);
    await click(at.sort); // once: by value, as the server orders the hand, so an index names the same card
    await page.waitForTimeout(300);
    const order = (id) => { const [suit, rank] = id.split(' '); return ['3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k', 'a', '2'].indexOf(rank) * 4 + 'scdh'.indexOf(suit); };
    let acted = -1;
    for (const end = Date.now() + 180000; Date.now() < end && !myPlay();) {
        const all = changes(), now = all[all.length - 1];
        if (!now || now.current_player_id_turn !== me || acted === all.length) { await page.waitForTimeout(200); continue; }
        acted = all.length;
        const hand = now.cards || [], table = now.cards_on_table || [];
        let pick = -1;
        if (!now.turn_counter) pick = 0;
        else if (table.length === 1) pick = hand.findIndex((c) => order(c) > order(table[0]));
        await click(at.deselect);
        if (pick < 0) { await click(at.pass); continue; }
        await page.mouse.click(210 + 50 * pick + 22, 484);
        await page.waitForTimeout(200);
        await page.screenshot({ path: `${out}/web-client-table.png` });
        await click(at.play);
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
process.exit(failures ? 1 : 0);
