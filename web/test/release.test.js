// The browser build as a release: the page names the version the native game reports,
// and the Ogg Vorbis music and effects load and play there as on the desktop.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const t = require('./support.js');

let env;
test.before(async () => {
  env = await t.start();
});
test.after(async () => {
  if (env) await env.close();
});

test('the page shows the version and the Vorbis sounds load', async () => {
  const native = path.resolve(__dirname, '..', '..', 'build', 'release', 'cavekey');
  const version = execFileSync(native, ['--version']).toString().trim().replace(/^cavekey /, '');
  const context = await env.browser.newContext({ viewport: { width: 1280, height: 720 } });
  const log = [];
  const page = await t.openGame(context, env.origin + '/', log);
  assert.equal(await page.title(), `Cave Key ${version}`);
  const dump = await t.until(page, (d) => d.audio && d.audio.music === 'music_menu', 'the menu theme');
  assert.ok(dump.audio, 'the sound service is there');
  const faults = log.filter((line) => /Audio: .*(cannot|not an Ogg|bad entry)/.test(line));
  assert.deepEqual(faults, [], log.join('\n'));
  await context.close();
});
