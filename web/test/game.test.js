// The browser build played in headless Chromium: touch controls, the state dump, a
// replay against the native game, stored settings across a reload, the start panel's
// picture, and the download's size.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const t = require('./support.js');

const PHONE = { viewport: { width: 960, height: 540 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 };
const DOWNLOAD_LIMIT = 5 * 1024 * 1024;

let env;
test.before(async () => {
  env = await t.start();
});
test.after(async () => {
  if (env) await env.close();
});

test('a phone plays with touch: Play, the joystick, Jump and Attack', async () => {
  const context = await env.browser.newContext(PHONE);
  const log = [];
  const page = await t.openGame(context, env.origin + '/', log);
  // The canvas fills the page at the screen's density.
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [1920, 1080]);

  const finger = await t.touches(page);
  const play = await t.controlRect(page, 'PlayButton');
  await finger.tap(1, play.cx, play.cy);
  const joystick = await t.controlRect(page, 'Joystick');
  // The loading panel covers the controls until the level is in.
  const playing = await t.until(page, (d) => t.hero(d) && !t.objectAt(d, '/Canvas/LoadingPanel').active, 'the level');
  const startX = t.hero(playing).position[0];

  // From here the test plays the frames itself: a slow machine's long frames would
  // otherwise run the 0.3 s swing out between two looks.
  await t.holdClock(page);
  // Joystick to the right: the hero walks right.
  await finger.press(1, joystick.cx, joystick.cy);
  await finger.move(1, joystick.cx + joystick.w * 0.45, joystick.cy);
  await t.stepUntil(page, (d) => t.hero(d).position[0] > startX + 1, 'walk to the right', { every: 5 });

  // Jump while the joystick is held: the hero rises.
  const jump = await t.controlRect(page, 'JumpButton');
  const beforeJump = t.hero(await t.state(page)).position[1];
  await finger.press(2, jump.cx, jump.cy);
  await t.stepUntil(page, (d) => t.hero(d).position[1] > beforeJump + 0.5, 'jump');
  await finger.lift(2);
  await finger.lift(1);

  // Attack: the swing raises the hero's attack flag for 0.3 s of play (18 frames), so two
  // frames after the press it is up.
  const attack = await t.controlRect(page, 'AttackButton');
  await finger.press(3, attack.cx, attack.cy);
  await t.step(page, 2);
  const swing = t.hero(await t.state(page)).components.CharacterManager;
  assert.equal(swing.isAttackPressed, true, 'the swing');
  await finger.lift(3);
  await t.releaseClock(page);
  assert.deepEqual(log.filter((line) => /page error|Aborted/.test(line)), []);
  await context.close();
});

test('turning the phone upright shows the hint and pauses; a hidden tab pauses too', async () => {
  const context = await env.browser.newContext(PHONE);
  const page = await t.openGame(context, env.origin + '/');
  const finger = await t.touches(page);
  const play = await t.controlRect(page, 'PlayButton');
  await finger.tap(1, play.cx, play.cy);
  await t.until(page, (d) => t.hero(d) && !t.objectAt(d, '/Canvas/LoadingPanel').active, 'the level');

  await page.setViewportSize({ width: 540, height: 960 });
  assert.equal(await page.isVisible('#turn'), true);
  await t.until(page, (d) => d.timeScale === 0, 'the pause in portrait');
  await page.setViewportSize({ width: 960, height: 540 });
  assert.equal(await page.isVisible('#turn'), false);
  // The canvas follows the rotation.
  await page.waitForFunction(() => Module.canvas.width === 1920 && Module.canvas.height === 1080);

  const resume = await t.controlRect(page, 'ResumeButton');
  await finger.tap(1, resume.cx, resume.cy);
  await t.until(page, (d) => d.timeScale > 0, 'resumed');
  // The tab is hidden and comes back (the phone's interruption): paused on return.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await t.until(page, (d) => d.timeScale === 0, 'the pause after a hidden tab');
  await context.close();
});

test('a replayed script ends in the same state as the native headless run', async () => {
  const args = ['--seed', '3', '--frames', '330', '--no-sound'];
  const native = t.runNative([...args, '--script', path.join(__dirname, 'scripts', 'walk.script')]);
  const context = await env.browser.newContext(DESKTOP);
  const page = await t.openGame(context, env.origin + '/?script=/tests/walk.script&seed=3&frames=330&nosound');
  await page.waitForFunction(() => Module._cavekey_script_done() === 1, null, { timeout: 60000 });
  const web = await t.state(page);
  assert.equal(web.frame, 330);
  assert.ok(t.hero(web), 'the hero is in play');
  assert.deepEqual(t.differences(web, native.state), []);
  await context.close();
});

test('stored settings survive a reload, also after a failed write to the browser storage', async () => {
  const context = await env.browser.newContext(DESKTOP);
  let page = await t.openGame(context, env.origin + '/');
  // 250 coins in the stored settings, as a won level leaves them.
  await page.evaluate(() => new Promise((resolve, reject) => {
    FS.writeFile('/save/settings.json', JSON.stringify({ coin_counter_pref: 250 }));
    FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }));
  await page.reload();
  await page.waitForFunction(() => Module.cavekeyPage && Module.cavekeyPage.firstFrameMs !== null);
  assert.equal((await t.state(page)).settings.coin_counter_pref, 250);

  // The browser storage refuses the first write; the game's write still gets there.
  await page.evaluate(() => {
    const real = FS.syncfs;
    let refusals = 1;
    FS.syncfs = function (populate, callback) {
      if (!populate && refusals-- > 0) return setTimeout(() => callback(new Error('QuotaExceededError')), 0);
      return real.apply(this, arguments);
    };
  });
  // Buy the third hero (200 coins) with the mouse.
  const heroes = await t.controlRect(page, 'HeroesButton');
  await page.mouse.click(heroes.cx, heroes.cy);
  const select = await t.controlRect(page, 'SelectButton2');
  await page.mouse.click(select.cx, select.cy);
  await t.until(page, (d) => d.settings.coin_counter_pref === 50, 'the purchase');
  await page.waitForFunction(() => Module.cavekeyPage.settingsStored(), null, { timeout: 20000 });

  await page.reload();
  await page.waitForFunction(() => Module.cavekeyPage && Module.cavekeyPage.firstFrameMs !== null);
  const after = await t.state(page);
  assert.equal(after.settings.coin_counter_pref, 50);
  await context.close();
});

// Draws the two PNGs in the page and compares them pixel by pixel.
async function compareImages(page, a, b) {
  return page.evaluate(async ([first, second]) => {
    const load = async (b64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + b64;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const [x, y] = [await load(first), await load(second)];
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    let total = 0;
    let far = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; k++) {
        const d = Math.abs(x.data[i + k] - y.data[i + k]);
        total += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) far++;
    }
    const pixels = x.data.length / 4;
    return { mean: total / (pixels * 3), farShare: far / pixels };
  }, [a.toString('base64'), b.toString('base64')]);
}

test('the start panel looks as it does in the native game', async () => {
  const frames = 120;
  const native = t.runNative(['--seed', '3', '--frames', String(frames), '--no-sound']);
  const context = await env.browser.newContext(DESKTOP);
  const page = await t.openGame(context, env.origin + `/?script=/tests/idle.script&seed=3&frames=${frames}&nosound`);
  await page.waitForFunction(() => Module._cavekey_script_done() === 1, null, { timeout: 60000 });
  const shot = await page.screenshot();
  fs.mkdirSync(path.join(t.ROOT, 'build', 'web-test'), { recursive: true });
  fs.writeFileSync(path.join(t.ROOT, 'build', 'web-test', 'start-panel.png'), shot);
  const result = await compareImages(page, shot, native.screenshot);
  assert.equal(result.size, undefined, 'same size');
  assert.ok(result.mean < 4, `mean difference ${result.mean} of 255`);
  assert.ok(result.farShare < 0.01, `${(result.farShare * 100).toFixed(2)} % of the pixels differ clearly`);
  await context.close();
});

// The first frame's time is measured by bench/web_start.js, not here.
test('the whole game downloads in at most 5 MB gzipped', () => {
  const total = t.downloadBytes();
  assert.ok(total <= DOWNLOAD_LIMIT, `${(total / 1024 / 1024).toFixed(2)} MB gzipped`);
});
