// Serves the browser build (build/web) over HTTP, gzipped when the browser takes it.
// `node web/serve.js [--port N] [--host H] [--root DIR]`; host 0.0.0.0 lets a phone on
// the same network play. Also used by the browser tests.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Files are gzipped once and kept, so a reload costs no compression.
function createServer(root, extraRoots = {}) {
  const cache = new Map();
  function resolve(urlPath) {
    let relative = decodeURIComponent(urlPath.split('?')[0]);
    if (relative.endsWith('/')) relative += 'index.html';
    for (const [prefix, dir] of Object.entries(extraRoots)) {
      if (relative.startsWith(prefix)) return confined(dir, relative.slice(prefix.length));
    }
    return confined(root, relative);
  }
  // Only files inside the folder: "..", absolute parts and links out are refused.
  function confined(dir, relative) {
    const base = fs.realpathSync(dir);
    const full = path.resolve(base, '.' + path.posix.normalize('/' + relative));
    let real;
    try {
      real = fs.realpathSync(full);
    } catch (error) {
      return null;
    }
    return real === base || real.startsWith(base + path.sep) ? real : null;
  }
  return http.createServer((request, response) => {
    let file;
    try {
      file = resolve(request.url);
    } catch (error) {
      file = null;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    if (!file || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const stat = fs.statSync(file);
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    let body;
    if (gzip) {
      const key = file + ':' + stat.mtimeMs + ':' + stat.size;
      if (!cache.has(key)) cache.set(key, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      body = cache.get(key);
      headers['Content-Encoding'] = 'gzip';
    } else {
      body = fs.readFileSync(file);
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
}

module.exports = { createServer };

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
  };
  const root = path.resolve(option('--root', path.join(__dirname, '..', 'build', 'web')));
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  if (!fs.existsSync(path.join(root, 'index.html'))) {
    console.error(`serve: no ${path.join(root, 'index.html')}; run make web first`);
    process.exit(1);
  }
  createServer(root).listen(port, host, () => {
    console.log(`Cave Key on http://${host === '0.0.0.0' ? 'THIS-MACHINE' : host}:${port}/ (Ctrl+C stops)`);
  });
}
