// The page's side of the game (runs before the game starts): the save folder in the
// browser's storage, the few page settings taken from the address, and the hidden-tab and
// portrait state the game pauses on.
(function () {
  'use strict';
  var SAVE_DIR = '/save';
  var SCRIPT_FILE = '/tmp/script.txt';
  var query = new URLSearchParams(location.search);
  var touch = ('ontouchstart' in window) || navigator.maxTouchPoints > 0;
  var portrait = window.matchMedia('(orientation: portrait)');
  if (touch) document.documentElement.classList.add('touch');

  // Only these page settings reach the game's command line, each checked for its form.
  var args = [];
  var number = /^[0-9]{1,9}$/;
  if (number.test(query.get('seed') || '')) args.push('--seed', query.get('seed'));
  if (number.test(query.get('frames') || '')) args.push('--frames', query.get('frames'));
  if (query.has('touch')) args.push('--touch');
  if (query.has('nosound')) args.push('--no-sound');
  if (/^(none|house|always-loaded)$/.test(query.get('ads') || '')) args.push('--ads', query.get('ads'));
  // A replay script, fetched from this page's own site only.
  var scriptUrl = null;
  if (query.get('script')) {
    var url = new URL(query.get('script'), location.href);
    if (url.origin === location.origin) {
      scriptUrl = url.href;
      args.push('--script', SCRIPT_FILE);
    } else {
      console.warn('cavekey: ignoring a script from another site: ' + url.origin);
    }
  }
  Module.arguments = args;

  // Stored settings: every write of the game copies the save folder into IndexedDB.
  // One copy runs at a time; a write meanwhile asks for another one after it. A copy
  // that fails leaves the game's own copy as it is and tries again, so nothing is lost.
  var save = { syncing: false, again: false, dirty: false, failures: 0, retry: null };
  function storeSettings() {
    if (save.syncing) {
      save.again = true;
      return;
    }
    save.syncing = true;
    save.dirty = false;
    FS.syncfs(false, function (error) {
      save.syncing = false;
      if (error) {
        save.dirty = true;
        save.failures++;
        var wait = Math.min(30000, 500 * Math.pow(2, Math.min(save.failures, 6)));
        console.warn('cavekey: could not store the settings in the browser (' + error + '); trying again');
        if (!save.retry) {
          save.retry = setTimeout(function () {
            save.retry = null;
            if (save.dirty) storeSettings();
          }, wait);
        }
      } else {
        save.failures = 0;
      }
      if (save.again) {
        save.again = false;
        storeSettings();
      }
    });
  }

  var page = {
    hides: 0,
    firstFrameMs: null,
    covered: function () { return document.hidden || (touch && portrait.matches); },
    firstFrame: function () {
      page.firstFrameMs = performance.now();
      document.documentElement.classList.add('playing');
    },
    failed: function (status) {
      document.documentElement.classList.add('failed');
      page.failedStatus = status;
    },
    saveSettings: storeSettings,
    // Nothing written by the game waits to reach the browser's storage.
    settingsStored: function () { return !save.syncing && !save.again && !save.dirty; },
  };
  Module.cavekeyPage = page;

  document.addEventListener('visibilitychange', function () {
    if (!document.hidden) return;
    page.hides++;
    if (save.dirty) storeSettings();
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency('cavekey-settings');
    FS.syncfs(true, function (error) {
      if (error) console.warn('cavekey: could not read the stored settings (' + error + '); starting fresh');
      removeRunDependency('cavekey-settings');
    });
    if (scriptUrl) {
      addRunDependency('cavekey-script');
      fetch(scriptUrl).then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.text();
      }).then(function (text) {
        FS.writeFile(SCRIPT_FILE, text);
      }).catch(function (error) {
        console.warn('cavekey: could not fetch the script ' + scriptUrl + ': ' + error);
      }).then(function () {
        removeRunDependency('cavekey-script');
      });
    }
  });
})();
