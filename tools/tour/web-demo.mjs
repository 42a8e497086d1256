// Drives the web build's demonstration in headless Chromium: the page's settings, query keys and
// functions reach the client, it draws, typing goes through the hidden field, the remembered
// name survives a reload, a lost GL context comes back, and a browser without WebGL gets the
// page's message. Text goes through the engine's text input, in the font that the page preloads.
// No console error is allowed. Saves build/tour/web-demo*.png.
// usage: node tools/tour/web-demo.mjs [SITE_FOLDER [DESKTOP_BUILD]]    (the stand-in of the desktop build serves it)
import { chromium } from 'playwright-core';
import { mkdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { check, failed, findChromium, flags, launchWithWebGL, startStandin, summary, waitLine } from './web-common.mjs';

const site = process.argv[2] || 'build/web/www';
const desktop = process.argv[3] || 'build/check';
const out = 'build/tour';
mkdirSync(out, { recursive: true });

async function open(browser, url, lines, errors) {
    const page = await browser.newPage({ viewport: { width: 1136, height: 640 }, deviceScaleFactor: 1 });
    page.on('console', (m) => {
        lines.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url);
    return page;
}

const { child: standin, url } = await startStandin(path.join(desktop, 'standin'), site);
const executablePath = findChromium();
const browser = await launchWithWebGL(executablePath);
try {
    const lines = [], errors = [];
    const page = await open(browser, url + 'demo.html?n=tien-len&i=42&t=s3cret', lines, errors);
    if (process.env.WEB_DEMO_VERBOSE) page.on('console', (m) => console.log('  | ' + m.text()));
    check(await waitLine(lines, /^web-demo: running/), 'the client runs and draws');
    check(await waitLine(lines, /^web-demo: setCurrentDomain "127\.0\.0\.1:\d+"$/), 'getCurrentDomain answers through setCurrentDomain');
    check(await waitLine(lines, /^web-demo: query i="42" n="tien-len" token given$/), 'the query keys reach the client');
    check(!lines.some((l) => l.includes('s3cret')), 'the token is never written to the console');
    check(await waitLine(lines, /^web-demo: game server 127\.0\.0\.1:2052$/), 'the settings come from the page');
    check(await waitLine(lines, /^web-demo: picture decoded 64x90$/), 'the browser decodes a PNG into pixels');
    check(await waitLine(lines, /^web-demo: fetched index\.html: 200, \d+ bytes$/), 'fetch brings the page back');
    check(await waitLine(lines, /^web-demo: sound loaded, device yes$/), 'Web Audio takes a sound');
    await page.waitForTimeout(1500); // the cards' fade-in
    await page.screenshot({ path: `${out}/web-demo.png` });

    // A hidden page draws nothing while its time goes on (document.hidden is made to say so).
    await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        document.dispatchEvent(new Event('visibilitychange'));
    });
    check(await waitLine(lines, /^web-demo: hidden$/), 'the client hears that the page is hidden');
    await page.waitForTimeout(2000);
    await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
        document.dispatchEvent(new Event('visibilitychange'));
    });
    const shown = await waitLine(lines, /^web-demo: shown after/);
    const [, hiddenMs, drawn] = (shown || '').match(/after (\d+) ms of game time, (\d+) frames/) || [];
    check(Number(hiddenMs) >= 1800 && Number(drawn) === 0,
        `while hidden, time went on and nothing was drawn (${hiddenMs} ms, ${drawn} frames)`);

    await page.mouse.click(250, 584);
    check(await waitLine(lines, /^web-demo: typing$/), 'a tap on the strip starts typing');
    check(await page.evaluate(() => document.activeElement && document.activeElement.id === 'nimbo-text'),
        'the hidden field has the focus');
    await page.keyboard.insertText('Tiến Lên');
    check(await waitLine(lines, /^web-demo: typed "Tiến Lên"$/), 'Vietnamese text arrives whole');
    await page.keyboard.press('Backspace');
    check(await waitLine(lines, /^web-demo: typed "Tiến Lê"$/), 'a backspace in the field deletes one letter');
    await page.keyboard.insertText('n');
    await page.keyboard.press('Enter');
    check(await waitLine(lines, /^web-demo: remembered "Tiến Lên"$/), 'Enter remembers the name');
    await page.waitForTimeout(300);
    await page.screenshot({ path: `${out}/web-demo-typed.png` });

    await page.evaluate(() => {
        const gl = document.getElementById('canvas').getContext('webgl');
        const lose = gl.getExtension('WEBGL_lose_context');
        lose.loseContext();
        setTimeout(() => lose.restoreContext(), 500);
    });
    check(await waitLine(lines, /^web-demo: context lost$/), 'the client hears of the lost context');
    check(await waitLine(lines, /^web-demo: context restored$/), 'the context comes back');
    await page.waitForTimeout(500);
    await page.screenshot({ path: `${out}/web-demo-restored.png` });
    const before = statSync(`${out}/web-demo-typed.png`).size, after = statSync(`${out}/web-demo-restored.png`).size;
    check(after > before * 0.8, `the restored frame is drawn again (${after} against ${before} bytes of PNG)`);

    lines.length = 0;
    await page.reload();
    check(await waitLine(lines, /^web-demo: remembered name "Tiến Lên"$/), 'the name is remembered after a reload');
    await page.waitForTimeout(1000);
    await page.screenshot({ path: `${out}/web-demo-reloaded.png` });
    check(await page.evaluate(() => Object.keys(localStorage).every((k) => !/pass/i.test(k))), 'no password is stored');

    // An input method composes in the hidden field, and the client shows what it commits.
    lines.length = 0;
    await page.mouse.click(250, 584);
    await waitLine(lines, /^web-demo: typing$/);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.imeSetComposition', { text: 'e', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.imeSetComposition', { text: 'ê', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.insertText', { text: 'ế' });
    check(await waitLine(lines, /^web-demo: typed ".*ế.*ế"$/), 'what an input method composes arrives once committed');
    await page.close();

    // A HiDPI screen: the canvas draws at the device's pixels, the stage keeps its size in points.
    const sharp = await browser.newPage({ viewport: { width: 1136, height: 640 }, deviceScaleFactor: 2, hasTouch: true });
    const sharpLines = [];
    sharp.on('console', (m) => {
        sharpLines.push(m.text());
        if (m.type() === 'error') errors.push(m.text());
    });
    await sharp.goto(url + 'demo.html');
    check(await waitLine(sharpLines, /^web-demo: running at 2272x1280, pixel ratio 2\.00$/), 'at pixel ratio 2 the canvas has twice the pixels');
    await sharp.waitForTimeout(1000);
    await sharp.screenshot({ path: `${out}/web-demo-2x.png` });
    await sharp.touchscreen.tap(250, 584);
    check(await waitLine(sharpLines, /^web-demo: typing$/), 'a touch on the strip starts typing, in points at any pixel ratio');
    await sharp.close();
    check(errors.length === 0, `no error in the console${errors.length ? ': ' + errors.join(' | ') : ''}`);
} finally {
    await browser.close();
}

// A browser without WebGL is told so by the page.
const bare = await chromium.launch({ executablePath, args: [...flags, '--disable-webgl'] });
try {
    const lines = [], errors = [];
    const page = await open(bare, url, lines, errors);
    const message = page.locator('#nimbo-message');
    await message.waitFor({ state: 'visible', timeout: 10000 }).catch(() => {});
    check(await message.isVisible(), 'without WebGL the page shows its message');
    await page.screenshot({ path: `${out}/web-demo-nowebgl.png` });
} finally {
    await bare.close();
    standin.kill();
}
console.log(summary('web-demo'));
process.exit(failed() ? 1 : 0);
