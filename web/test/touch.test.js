// Fingers on a phone's page, lifted one at a time: each lift lets go of what that finger
// held alone (the joystick or a button), and the level map works by touch alone.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const t = require('./support.js');

const PHONE = { viewport: { width: 960, height: 540 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

let env;
test.before(async () => {
  env = await t.start();
});
test.after(async () => {
  if (env) await env.close();
});

const joystickOf = (dump) => t.objectAt(dump, '/Canvas/GamePanel/Joystick').components.OnScreenJoystick;

test('two fingers down, one lifts: only what it held lets go', async () => {
  const context = await env.browser.newContext(PHONE);
  const log = [];
  const page = await t.openGame(context, env.origin + '/', log);
  const fingers = await t.touches(page);
  const play = await t.controlRect(page, 'PlayButton');
  await fingers.tap(1, play.cx, play.cy);
  await t.until(page, (d) => t.hero(d) && !t.objectAt(d, '/Canvas/LoadingPanel').active, 'the level');

  // Finger 1 holds the joystick to the right, finger 2 goes down on Jump and lifts.
  const joystick = await t.controlRect(page, 'Joystick');
  await fingers.press(1, joystick.cx, joystick.cy);
  await fingers.move(1, joystick.cx + joystick.w * 0.45, joystick.cy);
  await t.until(page, (d) => joystickOf(d).value > 0.5, 'the joystick held right');
  const jump = await t.controlRect(page, 'JumpButton');
  await fingers.press(2, jump.cx, jump.cy);
  await t.until(page, (d) => t.hero(d).components.CharacterManager.isGrounded === false, 'the jump');
  await fingers.lift(2);
  const afterLift = await t.frame(page);
  await page.waitForFunction((f) => Module._cavekey_frame() >= f + 10, afterLift);
  const walking = await t.state(page);
  assert.ok(joystickOf(walking).pressed && joystickOf(walking).value > 0.5, 'the joystick still held after the jump finger lifted');
  const x = t.hero(walking).position[0];
  await t.until(page, (d) => t.hero(d).position[0] > x + 0.5, 'the hero still walking right');

  // Finger 2 goes down on Attack and stays; finger 1 lifts off the joystick: it lets go,
  // the hero stops, and the attack finger is still down.
  const attack = await t.controlRect(page, 'AttackButton');
  await fingers.press(2, attack.cx, attack.cy);
  await fingers.lift(1);
  await t.until(page, (d) => !joystickOf(d).pressed && joystickOf(d).value === 0, 'the joystick let go');
  // A fresh finger on the joystick takes it again while finger 2 still holds Attack.
  await fingers.press(3, joystick.cx, joystick.cy);
  await fingers.move(3, joystick.cx - joystick.w * 0.45, joystick.cy);
  await t.until(page, (d) => joystickOf(d).value < -0.5, 'the joystick held left by another finger');
  await fingers.lift(3);
  await fingers.lift(2);
  assert.deepEqual(log.filter((line) => /page error|Aborted/.test(line)), []);
  await context.close();
});

test('the level map by touch alone: open it, choose a level, play it', async () => {
  const context = await env.browser.newContext(PHONE);
  const page = await t.openGame(context, env.origin + '/');
  const fingers = await t.touches(page);
  const levels = await t.controlRect(page, 'LevelsButton');
  await fingers.tap(1, levels.cx, levels.cy);
  await t.until(page, (d) => t.objectAt(d, '/Canvas/LevelMapPanel').active, 'the map');
  // Level 2 is locked on a fresh save: a tap on it plays nothing.
  const locked = await t.controlRect(page, 'Level2');
  await fingers.tap(1, locked.cx, locked.cy);
  const still = await t.state(page);
  assert.equal(t.objectAt(still, '/Canvas/LevelMapPanel').active, true);
  const first = await t.controlRect(page, 'Level1');
  await fingers.tap(1, first.cx, first.cy);
  const playing = await t.until(page, (d) => t.hero(d) && t.objectAt(d, '/Levels/level-1').active, 'level 1 from the map');
  assert.equal(t.objectAt(playing, '/Canvas/LevelMapPanel').active, false);
  await context.close();
});
