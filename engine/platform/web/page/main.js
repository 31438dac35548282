// Starts the game and gives it its frames. It calls the functions of browser.cpp.

const assetFolder = '/assets';
const settingsFile = '/settings.json';
// In milliseconds. A display of 120 Hz or more shows each frame twice, which spares the battery.
const shortestFrame = 10;

function writeFile(fileSystem, path, bytes) {
  fileSystem.mkdirTree(path.slice(0, path.lastIndexOf('/')));
  fileSystem.writeFile(path, bytes);
}

// Asked every frame, since no one event tells of all of size, pixel ratio and safe area.
function layOut(game) {
  const pixels = (length) => Math.round(length * devicePixelRatio);
  const whole = canvas.getBoundingClientRect();
  const safe = element('safe-area').getBoundingClientRect();
  const [width, height] = [whole.width, whole.height].map((length) => Math.max(pixels(length), 1));
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
  const bottom = Math.max(whole.bottom - safe.bottom, element('unsaved').offsetHeight);
  game._OnLayout(width, height, devicePixelRatio, pixels(safe.left), pixels(safe.top),
                 pixels(whole.right - safe.right), pixels(bottom));
}

function followVisibility(game) {
  // A phone allows sound only from within a gesture, and may take it away again in the background.
  const switchSound = () => game._OnSoundWanted(!document.hidden);
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
    addEventListener(type, switchSound);
  }
  document.addEventListener('visibilitychange', () => {
    if (stopped) return;
    game._OnPaused(document.hidden);
    switchSound();
  });
  addEventListener('focus', () => stopped || game._OnFocused(true));
  addEventListener('blur', () => stopped || game._OnFocused(false));
}

function runFrames(game, graphics) {
  // Without this the browser would not try to restore the context.
  canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
  canvas.addEventListener('webglcontextrestored', () => game._OnContextRestored());

  let last = null;
  document.addEventListener('visibilitychange', () => last = null);
  const onFrame = (now) => {
    if (stopped) return;
    requestAnimationFrame(onFrame);
    last ??= now;
    if (document.hidden || now - last < shortestFrame) return;
    layOut(game);
    game._OnFrame((now - last) / 1000, !graphics.isContextLost());
    last = now;
    if (!element('cover').hidden) element('cover').hidden = true;
  };
  requestAnimationFrame(onFrame);
}

async function start() {
  const graphics = canvas.getContext('webgl', {alpha: false, antialias: false, depth: true});
  if (!graphics) return stop(messages.graphics);
  const files = await downloadAll().catch(() => stop(messages.download));
  if (!files) return;

  const game = await createGame({wasmBinary: files.code, canvas});
  game.onFileChanged = (path) => storeFile(game.FS, path);
  game.onStartFailed = (reason) => stop(messages.start, reason);
  for (const [path, bytes] of filesInArchive(files.assets)) {
    writeFile(game.FS, `${assetFolder}/${path}`, bytes);
  }
  for (const [path, bytes] of storedFiles()) writeFile(game.FS, path, bytes);
  game.FS.writeFile(settingsFile, files.settings);
  yieldToOtherTabs();

  layOut(game);
  // The browser's own language may be one that the game lacks; one that the query names may not.
  const locale = navigator.language || 'en';
  const [chosen, seed, mode] = ['language', 'seed', 'mode'].map((name) => query.get(name) ?? '');
  game.callMain([assetFolder, dataFolder, settingsFile, locale, chosen, seed, mode]);
  if (stopped) return;

  addEventListener('error', ({message}) => stop(messages.crash, message));
  listenToPointers(game);
  listenToKeys(game);
  followVisibility(game);
  runFrames(game, graphics);
}

start().catch((error) => stop(messages.start, error?.message));
