// A small file server for the web build, on loopback only, until the stand-in server serves the
// site itself. It serves the files of one folder and nothing outside it: no listing, no links out
// of the folder, GET and HEAD only.
// usage: node tools/web/serve.mjs FOLDER [PORT]     (PORT 0 takes any free port)
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.xml': 'application/xml',
    '.mp3': 'audio/mpeg',
    '.ico': 'image/x-icon',
};

/// The file under `root` that the request's path names, or null when it names none there.
export async function resolveInside(root, requestPath) {
    let decoded;
    try {
        decoded = decodeURIComponent(requestPath.split('?')[0]);
    } catch {
        return null;
    }
    if (decoded.includes('\0')) return null;
    if (decoded.endsWith('/')) decoded += 'index.html';
    const candidate = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
    let real;
    try {
        real = await fs.realpath(candidate);
    } catch {
        return null;
    }
    if (real !== root && !real.startsWith(root + path.sep)) return null;
    const stat = await fs.stat(real);
    return stat.isFile() ? real : null;
}

export async function serve(folder, port = 0) {
    const root = await fs.realpath(folder);
    const server = createServer(async (req, res) => {
        if (req.method !== 'GET' && req.method !== 'HEAD') {
            res.writeHead(405, { Allow: 'GET, HEAD' }).end();
            return;
        }
        const file = await resolveInside(root, req.url || '/').catch(() => null);
        if (!file) {
            res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
            return;
        }
        const { size } = await fs.stat(file);
        res.writeHead(200, {
            'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Content-Length': size,
            'Cache-Control': 'no-cache',
            'X-Content-Type-Options': 'nosniff',
        });
        if (req.method === 'HEAD') res.end();
        else createReadStream(file).pipe(res);
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
    });
    return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
    const [folder, port = '8090'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node tools/web/serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const { url } = await serve(folder, Number(port));
    console.log(`serving ${folder} at ${url}`);
}
