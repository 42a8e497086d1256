// An independent peer for the network tests, on loopback only: a WebSocket server of the npm `ws`
// package, a plain HTTP server, an HTTPS server with a self-signed certificate and a TCP server that
// never answers. It prints its ports as one JSON line and stops when its standard input closes.
import { WebSocketServer } from 'ws';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import http from 'node:http';
import https from 'node:https';
import net from 'node:net';

const host = '127.0.0.1';
let report = { headers: null, url: null, frames: [], closes: [], pongs: [] };

// Headers of the frames that the client sends, read from the raw bytes beside `ws`.
function watchFrames(socket) {
  let pending = Buffer.alloc(0);
  socket.on('data', (chunk) => {
    pending = Buffer.concat([pending, chunk]);
    for (;;) {
      if (pending.length < 2) return;
      const fin = pending[0] >> 7, opcode = pending[0] & 15, masked = pending[1] >> 7;
      let len = pending[1] & 127, at = 2;
      if (len === 126) { if (pending.length < 4) return; len = pending.readUInt16BE(2); at = 4; }
      else if (len === 127) { if (pending.length < 10) return; len = Number(pending.readBigUInt64BE(2)); at = 10; }
      if (masked) at += 4;
      if (pending.length < at + len) return;
      report.frames.push({ fin, opcode, masked, len });
      pending = pending.subarray(at + len);
    }
  });
}

// Frames that break the protocol, each a text "x".
const rawFrames = {
  'reserved-opcode': [0x83, 0x01, 0x78],
  'reserved-bit': [0xc1, 0x01, 0x78],
  'masked-by-server': [0x81, 0x81, 0, 0, 0, 0, 0x78],
};

const wss = new WebSocketServer({ host, port: 0, maxPayload: 64 << 20 });
wss.on('connection', (ws, req) => {
  report.headers = req.headers;
  report.url = req.url;
  watchFrames(req.socket);
  ws.on('close', (code) => report.closes.push(code));
  ws.on('error', (e) => process.stderr.write('peer: ' + e.message + '\n'));
  req.socket.on('error', (e) => process.stderr.write('peer socket: ' + e.message + '\n'));
  ws.on('pong', (data) => report.pongs.push(data.toString()));
  ws.on('message', (data, isBinary) => {
    const text = data.toString();
    const [command, arg] = text.split(' ');
    const n = Number(arg);
    if (isBinary) return;
    if (command === 'big') ws.send('x'.repeat(n));
    else if (command === 'pieces') {
      // One message of n bytes in frames of 1000.
      for (let sent = 0; sent < n; sent += 1000) ws.send('y'.repeat(Math.min(1000, n - sent)), { fin: sent + 1000 >= n });
    } else if (command === 'ping') ws.ping(arg);
    else if (command === 'binary') ws.send(Buffer.from([1, 2, 3, 4, 5]));
    else if (command === 'bye') ws.close(4000, 'bye');
    else if (command === 'raw') req.socket.write(Buffer.from(rawFrames[arg])); // past ws, as written
    else ws.send(text);
  });
});

function answer(req, res) {
  const url = new URL(req.url, `http://${host}`);
  let body = '';
  req.on('data', (c) => (body += c));
  req.on('end', () => {
    const n = Number(url.searchParams.get('n') || 0);
    switch (url.pathname) {
      case '/echo':
        res.setHeader('content-type', 'application/json');
        res.end(JSON.stringify({ method: req.method, url: req.url, headers: req.headers, body }));
        break;
      case '/status': res.statusCode = n; res.end('{"error":' + n + '}'); break;
      case '/redirect': res.statusCode = 302; res.setHeader('location', url.searchParams.get('to')); res.end(); break;
      case '/chunked': res.write('a'.repeat(n)); res.end(); break; // no length: sent chunked
      case '/sized': res.setHeader('content-length', n); res.end('b'.repeat(n)); break;
      case '/report': res.end(JSON.stringify(report)); break;
      case '/reset': report = { headers: null, url: null, frames: [], closes: [], pongs: [] }; res.end('{}'); break;
      default: res.statusCode = 404; res.end('not here');
    }
  });
}

const dir = mkdtempSync(join(tmpdir(), 'netpeer-'));
execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1',
  '-keyout', join(dir, 'key.pem'), '-out', join(dir, 'cert.pem')], { stdio: 'ignore' });
const tls = { key: readFileSync(join(dir, 'key.pem')), cert: readFileSync(join(dir, 'cert.pem')) };
rmSync(dir, { recursive: true });

const plain = http.createServer(answer);
const secure = https.createServer(tls, answer);
const silent = net.createServer(() => {}); // accepts and never answers
const listening = (server) => new Promise((ok) => server.listen(0, host, ok));
await Promise.all([listening(plain), listening(secure), listening(silent),
  new Promise((ok) => wss.on('listening', ok))]);
console.log(JSON.stringify({ ws: wss.address().port, http: plain.address().port,
  https: secure.address().port, silent: silent.address().port }));

process.stdin.resume();
process.stdin.on('end', () => process.exit(0));
