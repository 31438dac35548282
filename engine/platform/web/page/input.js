// Fingers, mouse and keys. Pointer events tell of each press once, whatever made it.

// As TouchPhase, MouseButton and Key have them (engine/scene/input.h).
const touchPhases = {pointerdown: 0, pointermove: 1, pointerup: 3, pointercancel: 4};
const mouseButtonBits = [1, 2, 4];
const namedKeys = {
  Backspace: 8, Enter: 13, Escape: 27, Delete: 127,
  ArrowUp: 256, ArrowDown: 257, ArrowRight: 258, ArrowLeft: 259,
};

// By a wheel event's deltaMode: pixels, lines or pages.
const deltaPerNotch = [100, 3, 1];

function listenToPointers(game) {
  const onPointer = (event) => {
    const x = event.clientX * canvas.width / canvas.clientWidth;
    const y = event.clientY * canvas.height / canvas.clientHeight;
    if (event.pointerType !== 'mouse') {
      game._OnTouch(event.pointerId, touchPhases[event.type], x, y);
      return;
    }
    if (event.type === 'pointerdown') canvas.setPointerCapture(event.pointerId);
    game._OnMouseMove(x, y);
    mouseButtonBits.forEach((bit, button) => {
      game._OnMouseButton(button, (event.buttons & bit) !== 0);
    });
  };
  for (const type in touchPhases) canvas.addEventListener(type, onPointer);
  canvas.addEventListener('wheel', (event) => {
    game._OnWheel(-event.deltaY / deltaPerNotch[event.deltaMode]);
  }, {passive: true});

  // Some browsers zoom, magnify or open a menu whatever the style sheet says.
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'contextmenu']) {
    canvas.addEventListener(type, (event) => event.preventDefault(), {passive: false});
  }
}

function listenToKeys(game) {
  const onKey = (event) => {
    const down = event.type === 'keydown';
    const typed = [...event.key].length === 1 ? event.key : '';
    const key = typed ? typed.toLowerCase().codePointAt(0) : namedKeys[event.key];
    const isShortcut = down && (event.ctrlKey || event.metaKey || event.altKey);
    if (!key || isShortcut) return;
    event.preventDefault();
    if (!typed || key < namedKeys.Delete) game._OnKey(key, down);
    if (typed && down) game._OnCharacter(typed.codePointAt(0));
  };
  addEventListener('keydown', onKey);
  addEventListener('keyup', onKey);
}
