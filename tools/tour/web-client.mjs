// Starts the web client itself in headless Chromium against the stand-in server, with the assets
// of a desktop build: it must read the page's settings, load its atlases over HTTP through the
// browser's decoder and start on the stand-in's first jackpot list. Saves build/tour/web-client.png.
// usage: node tools/tour/web-client.mjs [SITE_FOLDER [DESKTOP_BUILD]]
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import { serve } from '../web/serve.mjs';
import { findChromium, launchWithWebGL, waitLine } from './web-common.mjs';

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
} finally {
    await browser.close();
    server.close();
    standin.kill();
    rmSync(tourSite, { recursive: true, force: true });
}
console.log(`web-client: ${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
