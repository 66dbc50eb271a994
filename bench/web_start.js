#!/usr/bin/env node
// The browser build's download and start: the gzipped bytes the page fetches, and the
// median time from navigation to the game's first frame over fresh page loads (nothing
// cached) in the system's headless Chromium, served from this machine, beside a bare SDL
// page's (bench/bare_sdl.c, built by `make web` with the same toolchain into
// build/web-bare and served by the same server) loaded in turn with the game.
//
//   node bench/web_start.js [--runs N] [--cpu-slowdown X] [--mbps M] [--latency MS]
//
// --cpu-slowdown, --mbps and --latency make the browser act as a slower device on a
// slower network (Chromium's own throttling), e.g. `--cpu-slowdown 4 --mbps 20 --latency 40`
// for a mid-range phone on 4G. Run `make web` first.
'use strict';
const fs = require('fs');
const path = require('path');
const t = require('../web/test/support.js');

function options(argv) {
  const known = { '--runs': 'runs', '--cpu-slowdown': 'cpu', '--mbps': 'mbps', '--latency': 'latency' };
  const out = { runs: 7, cpu: 1, mbps: 0, latency: 0 };
  for (let i = 0; i < argv.length; i += 2) {
    const value = Number(argv[i + 1]);
    if (!(argv[i] in known) || !Number.isFinite(value) || value < 0) {
      console.error('usage: node bench/web_start.js [--runs N] [--cpu-slowdown X] [--mbps M] [--latency MS]');
      process.exit(2);
    }
    out[known[argv[i]]] = value;
  }
  return out;
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
}

async function oneStart(env, opt, url) {
  const context = await env.browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (opt.cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: opt.cpu });
  if (opt.mbps > 0 || opt.latency > 0) {
    await cdp.send('Network.enable');
    const bytesPerSecond = opt.mbps > 0 ? (opt.mbps * 1e6) / 8 : -1;
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: opt.latency, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
  }
  await page.goto(env.origin + url);
  await page.waitForFunction(() => window.Module && Module.cavekeyPage && Module.cavekeyPage.firstFrameMs !== null,
    null, { timeout: 120000, polling: 20 });
  const ms = await page.evaluate(() => Module.cavekeyPage.firstFrameMs);
  await context.close();
  return ms;
}

async function main() {
  const opt = options(process.argv.slice(2));
  if (!fs.existsSync(path.join(t.WEB_BUILD, 'index.html'))) {
    console.error(`no ${t.WEB_BUILD}/index.html (make web first)`);
    process.exit(1);
  }
  const bare = path.join(t.ROOT, 'build', 'web-bare');
  const hasBare = fs.existsSync(path.join(bare, 'index.html'));
  if (!hasBare) console.error(`no ${bare}/index.html (make web builds it): timing the game alone`);
  const env = await t.start(hasBare ? { '/bare/': bare } : {});
  try {
    // The first of each warms the server's gzip cache and the browser's wasm compiler.
    await oneStart(env, opt, '/?nosound');
    if (hasBare) await oneStart(env, opt, '/bare/');
    const times = [];
    const bareTimes = [];
    for (let i = 0; i < opt.runs; i++) {
      times.push(await oneStart(env, opt, '/?nosound'));
      if (hasBare) bareTimes.push(await oneStart(env, opt, '/bare/'));
    }
    const mb = t.downloadBytes() / 1024 / 1024;
    const spread = (v) => `min ${Math.min(...v).toFixed(0)}, max ${Math.max(...v).toFixed(0)}`;
    console.log(`download: ${mb.toFixed(2)} MB gzipped (limit 5 MB)`);
    console.log(`first frame after navigation: median ${median(times).toFixed(0)} ms over ${opt.runs} loads ` +
      `(${spread(times)}; cpu x${opt.cpu}, ` +
      `${opt.mbps ? opt.mbps + ' Mbit/s' : 'unthrottled'}, ${opt.latency} ms latency)`);
    if (hasBare) {
      console.log(`bare SDL page, same loads in turn: median ${median(bareTimes).toFixed(0)} ms (${spread(bareTimes)}); ` +
        `the game ${(median(times) / median(bareTimes)).toFixed(2)}x (target <= 1.5x)`);
    }
  } finally {
    await env.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
