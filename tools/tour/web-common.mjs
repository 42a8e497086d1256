// What the drives of the web build share: the stand-in that serves the site, finding Chromium,
// starting it with WebGL, waiting for a line of the page's console, and counting the checks.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';

export function findChromium() {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            const file = path.join(dir, name);
            if (existsSync(file)) return file;
        }
    }
    throw new Error('chromium is not on PATH: run tools/install web');
}

export const flags = ['--disable-quic', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run'];

/// The first line that matches, waiting up to `ms` for it; null when none came.
export async function waitLine(lines, pattern, ms = 15000) {
    const start = Date.now();
    for (;;) {
        const hit = lines.find((l) => pattern.test(l));
        if (hit) return hit;
        if (Date.now() - start > ms) return null;
        await new Promise((r) => setTimeout(r, 50));
    }
}

/// Chromium with WebGL: on the system's GL through EGL where that works, else on its own software
/// rasteriser.
export async function launchWithWebGL(executablePath) {
    for (const gl of [['--use-angle=gl-egl', '--ignore-gpu-blocklist'], ['--use-angle=swiftshader', '--enable-unsafe-swiftshader']]) {
        const browser = await chromium.launch({ executablePath, args: [...flags, ...gl] });
        const page = await browser.newPage();
        const webgl = await page.evaluate(() => !!document.createElement('canvas').getContext('webgl'));
        await page.close();
        if (webgl) return browser;
        await browser.close();
    }
    throw new Error('Chromium gives no WebGL here');
}


/// The stand-in server of a desktop build, serving `site` beside its API on free loopback ports.
/// Gives the process, the site's address and both ports once it listens.
export async function startStandin(standin, site, args = []) {
    const child = spawn(standin, ['--http-port', '0', '--ws-port', '0', '--site', site, '--quiet', ...args],
        { stdio: ['ignore', 'pipe', 'pipe'] });
    let err = '';
    const ports = await new Promise((resolve, reject) => {
        child.stderr.on('data', (chunk) => {
            err += chunk;
            const m = /HTTP on http:\/\/127\.0\.0\.1:(\d+), WebSocket on ws:\/\/127\.0\.0\.1:(\d+)\/ws/.exec(err);
            if (m) resolve({ http: Number(m[1]), ws: Number(m[2]) });
        });
        child.once('exit', (code) => reject(new Error(`the stand-in ended (${code}): ${err.trim()}`)));
    });
    child.stderr.on('data', (chunk) => process.stderr.write(chunk));
    process.once('exit', () => child.kill());
    return { child, ports, url: `http://127.0.0.1:${ports.http}/` };
}

let passes = 0, failures = 0;
/// One check of a drive: printed with "ok" or "FAIL" before what it checks; gives back whether it held.
export function check(ok, what) {
    if (ok) ++passes;
    else ++failures;
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    return ok;
}

/// The line that sums a drive's checks up.
export const summary = (drive) => `${drive}: ${passes} passed, ${failures} failed`;
export const failed = () => failures > 0;
