// What the browser tests share: the page served from build/web, the system's Chromium
// driven by playwright-core, the game's hooks on the page, and the native game.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { createServer } = require('../serve.js');

const ROOT = path.resolve(__dirname, '..', '..');
const WEB_BUILD = path.join(ROOT, 'build', 'web');
const NATIVE = path.join(ROOT, 'build', 'release', 'cavekey');
const SCRIPTS = path.join(__dirname, 'scripts');

// The browser: CHROMIUM, or chromium on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// A closed network refuses Chromium's own background connections; these keep it quiet.
const CHROMIUM_ARGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// extraRoots: more folders to serve, by URL prefix (as web/serve.js takes them).
async function start(extraRoots = {}) {
  const server = createServer(WEB_BUILD, { '/tests/': SCRIPTS, ...extraRoots });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: CHROMIUM_ARGS });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    browser,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A page with the game running: resolves after its first frame.
async function openGame(context, url, log = []) {
  const page = await context.newPage();
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.cavekeyPage && Module.cavekeyPage.firstFrameMs !== null,
    null, { timeout: 60000 });
  return page;
}

function state(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._cavekey_state())));
}

function frame(page) {
  return page.evaluate(() => Module._cavekey_frame());
}

// Holds the game's clock: from here frames play only through step(), each at the fixed
// frame time, so a test sees every frame it asks for however slow the machine is.
async function holdClock(page) {
  await page.evaluate(() => Module._cavekey_hold_clock(1));
}

async function releaseClock(page) {
  await page.evaluate(() => Module._cavekey_hold_clock(0));
}

// Under a held clock: plays n more frames and resolves once they have played.
async function step(page, n = 1) {
  const target = await page.evaluate((count) => {
    const at = Module._cavekey_frame();
    Module._cavekey_step(count);
    return at + count;
  }, n);
  await page.waitForFunction((f) => Module._cavekey_frame() >= f, target, { timeout: 60000 });
}

// Under a held clock: steps `every` frames at a time until test(dump) holds, at most
// `limit` frames; returns that dump.
async function stepUntil(page, test, what, { every = 2, limit = 600 } = {}) {
  for (let played = 0; ; played += every) {
    const dump = await state(page);
    if (test(dump)) return dump;
    if (played >= limit) {
      const h = hero(dump);
      throw new Error(`no ${what} in ${limit} frames (frame ${dump.frame}, hero at ${h ? h.position : 'none'})`);
    }
    await step(page, every);
  }
}

// The control's rectangle on the page, once it shows.
async function controlRect(page, name) {
  const handle = await page.waitForFunction((n) => {
    const text = Module.UTF8ToString(Module.ccall('cavekey_ui_rect', 'number', ['string'], [n]));
    return text ? JSON.parse(text) : null;
  }, name, { timeout: 20000 });
  const [x, y, w, h] = await handle.jsonValue();
  return { x, y, w, h, cx: x + w / 2, cy: y + h / 2 };
}

function find(dump, predicate) {
  return dump.objects.find(predicate);
}

// The hero in play: the active object carrying the hero controller.
function hero(dump) {
  return find(dump, (o) => o.active && o.components && o.components.CharacterManager);
}

function objectAt(dump, pathName) {
  return find(dump, (o) => o.path === pathName);
}

// Waits (polling the dump) until test(dump) holds; returns that dump.
async function until(page, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const dump = await state(page);
    if (test(dump)) return dump;
    if (Date.now() > end) {
      const h = hero(dump);
      throw new Error(`timed out waiting for ${what} (frame ${dump.frame}, hero at ${h ? h.position : 'none'})`);
    }
    await page.waitForTimeout(100);
  }
}

// The native game on the same script, headless: its final state dump and screenshot.
function runNative(args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'cavekey-web-test-'));
  try {
    execFileSync(NATIVE, ['--headless', '--save-dir', path.join(folder, 'save'), '--state-out',
      path.join(folder, 'state.json'), '--screenshot-dir', path.join(folder, 'shots'), ...args],
    { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' } });
    const shots = fs.readdirSync(path.join(folder, 'shots')).sort();
    return {
      state: JSON.parse(fs.readFileSync(path.join(folder, 'state.json'), 'utf8')),
      screenshot: fs.readFileSync(path.join(folder, 'shots', shots[shots.length - 1])),
    };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// What the page downloads: every file of the build, gzipped as the server sends it.
function downloadBytes() {
  let total = 0;
  for (const name of fs.readdirSync(WEB_BUILD)) {
    total += zlib.gzipSync(fs.readFileSync(path.join(WEB_BUILD, name)), { level: 9 }).length;
  }
  return total;
}

// Differences between two dumps: numbers may differ in the last digits (the browser's
// maths library rounds differently), everything else must match exactly.
function differences(a, b, where = '', out = []) {
  if (out.length >= 10) return out;
  if (typeof a === 'number' && typeof b === 'number') {
    if (Math.abs(a - b) > 1e-3 * Math.max(1, Math.abs(a), Math.abs(b))) out.push(`${where}: ${a} vs ${b}`);
  } else if (Array.isArray(a) && Array.isArray(b)) {
    if (a.length !== b.length) out.push(`${where}: ${a.length} items vs ${b.length}`);
    else a.forEach((item, i) => differences(item, b[i], `${where}[${i}]`, out));
  } else if (a && b && typeof a === 'object' && typeof b === 'object') {
    const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
    for (const key of keys) {
      const name = a.path && !where.endsWith(a.path) ? `${where} ${a.path}.${key}` : `${where}.${key}`;
      if (!(key in a) || !(key in b)) out.push(`${name}: only on one side`);
      else differences(a[key], b[key], name, out);
    }
  } else if (a !== b) {
    out.push(`${where}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
  }
  return out;
}

// Fingers through the browser's own touch events (CDP), so several can be down at once and
// each lifts alone: CDP's touchEnd ends the fingers it lists (a touchMove that leaves one
// out lifts nothing), so a lift lists only the finger lifting.
async function touches(page) {
  const cdp = await page.context().newCDPSession(page);
  const down = new Map();
  const points = () => [...down.entries()].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }));
  return {
    async press(id, x, y) { down.set(id, { x, y }); await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points() }); },
    async move(id, x, y) { down.set(id, { x, y }); await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points() }); },
    async lift(id) {
      const p = down.get(id);
      down.delete(id);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }] });
    },
    // Held over two frames, so the game sees it down whatever its frame rate (under a
    // held clock, the test's own two frames).
    async tap(id, x, y) {
      await this.press(id, x, y);
      if (await page.evaluate(() => Module._cavekey_clock_held() === 1)) {
        await step(page, 2);
      } else {
        const at = await frame(page);
        await page.waitForFunction((f) => Module._cavekey_frame() >= f + 2, at, { timeout: 60000 });
      }
      await this.lift(id);
    },
  };
}

module.exports = { ROOT, WEB_BUILD, start, openGame, state, frame, holdClock, releaseClock, step, stepUntil,
  controlRect, hero, objectAt, until, runNative, downloadBytes, differences, touches };
