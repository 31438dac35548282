// The web platform and its page, with the probe for a game.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {Phone, until} from './phone.js';
import {Twins} from './twins.js';

const site = 'probe-site';
const button = [585, 2300];

const counts = (phone) => phone.lines.filter((line) => line.startsWith('probe: count'));
const frames = (phone, count) => phone.page.evaluate(async (left) => {
  while (left-- > 0) await new Promise(requestAnimationFrame);
}, count);

async function message(phone, id = 'message') {
  await phone.page.locator(`#${id}`).waitFor();
  return phone.page.locator(`#${id}`).innerText();
}

test('a tap arrives once, starts the sound, and is kept when the tab closes at once', async (t) => {
  const phone = await Phone.new(t);
  await phone.page.addInitScript(() => {
    const {start} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function(...times) {
      this.addEventListener('ended', () => console.log('heard'));
      start.apply(this, times);
    };
  });
  // Playwright's own waiting would count as a gesture, and let the sound start.
  await phone.visit(site);
  await phone.hears('area 0 0 1170 2532');
  await phone.tap(...button);
  await phone.hears('heard');
  await phone.tap(...button);
  await phone.hears('count 2');
  await phone.page.close();
  assert.equal(counts(phone).length, 2);
  assert.ok(!phone.lines.includes('probe: mouse'));

  const again = await phone.newTab();
  await again.open(site);
  await again.hears('started at 2 in English');
  await again.shot('probe');
  assert.deepEqual([...phone.errors, ...again.errors], []);
});

test('many fingers, the mouse and keys work, and a pinch neither zooms nor scrolls', async (t) => {
  const phone = await Phone.new(t);
  const {page} = phone;
  await phone.open(site);
  await phone.touch(...[1, 2, 3, 4, 5, 6].map((finger) => [150 * finger, 900]));
  await phone.hears('fingers 6');
  await phone.touch();
  await phone.hears('fingers 0');
  await phone.devtools.send('Input.synthesizePinchGesture', {x: 195, y: 300, scaleFactor: 2});
  assert.deepEqual(await page.evaluate(() => [visualViewport.scale, scrollX, scrollY]), [1, 0, 0]);

  await page.mouse.click(button[0] / 3, button[1] / 3);
  await phone.hears('count 1');
  await page.mouse.wheel(0, -100);
  await phone.hears('wheel 0.');
  await page.keyboard.press('Q');
  await phone.hears('typed Q');
  await page.keyboard.press('ArrowDown');
  await phone.hears('Exception: Down is not the way');
  assert.equal(counts(phone).length, 1);
});

test('the page shows how far the download has come, then the game fills the screen', async (t) => {
  const phone = await Phone.new(t);
  const {page} = phone;
  let release;
  const released = new Promise((resolve) => release = resolve);
  await page.route('**/assets.tar*', async (route) => {
    await released;
    await route.continue();
  });
  await phone.visit(site);
  const progress = page.locator('#progress');
  await until(() => progress.evaluate(({value}) => value > 0));
  assert.ok(await progress.evaluate(({value, max}) => value < max));
  assert.ok(await page.locator('#cover').isVisible());
  await phone.shot('loading');
  release();
  await phone.hears('area 0 0 1170 2532');
  await page.locator('#cover').waitFor({state: 'hidden'});
});

test('the layout follows the safe area and a rotation', async (t) => {
  const phone = await Phone.new(t);
  await phone.open(site);
  const cover = (insets) => phone.devtools.send('Emulation.setSafeAreaInsetsOverride', {insets});
  await cover({top: 47, bottom: 34});
  await phone.hears('area 0 102 1170 2289');
  await cover({top: 0, bottom: 0, left: 47});
  await phone.page.setViewportSize({width: 844, height: 390});
  await phone.hears('area 141 0 2391 1170');
  await phone.tap(1336, 1072);
  await phone.hears('count 1');
});

test('a hidden tab is dark and silent, and a lost context comes back', async (t) => {
  const phone = await Phone.new(t);
  const {page} = phone;
  await page.addInitScript(() => {
    window.clears = 0;
    const {clear} = WebGLRenderingContext.prototype;
    WebGLRenderingContext.prototype.clear = function(mask) {
      window.clears += 1;
      clear.call(this, mask);
    };
    window.AudioContext = class extends AudioContext {
      constructor(...options) {
        super(...options);
        window.sound = this;
      }
    };
  });
  const clears = () => page.evaluate(() => window.clears);
  const sounds = (state) => until(() => page.evaluate((state) => sound.state === state, state),
                                  () => `the sound to be ${state}`);

  await phone.open(site);
  const [picture, drawn] = [await page.screenshot(), await clears()];
  await frames(phone, 10);
  await phone.hide(true);
  await phone.hears('paused');
  await frames(phone, 10);
  assert.equal(await clears(), drawn);
  await phone.hide(false);
  await phone.hears('resumed');
  await until(async () => await clears() > drawn);

  const drawnBeforeLoss = await clears();
  await page.evaluate(async () => {
    const canvas = document.getElementById('canvas');
    const loser = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    canvas.addEventListener('webglcontextlost', () => setTimeout(() => loser.restoreContext(), 100));
    loser.loseContext();
  });
  await until(async () => await clears() > drawnBeforeLoss);
  assert.ok(picture.equals(await page.screenshot()));

  // Once a touch has woken the sound, it sleeps for as long as the tab is hidden.
  await phone.tap(...button);
  await sounds('running');
  await phone.hide(true);
  await sounds('suspended');
  await phone.hide(false);
  await sounds('running');
  assert.deepEqual(phone.errors, []);
});

test('the language is the browser\'s, and the query may set it and the mode', async (t) => {
  const phone = await Phone.new(t, {locale: 'zh-CN'});
  await phone.open(site);
  await phone.hears('started at 0 in Chinese');
  await phone.open(site, '?language=english&mode=developing');
  await phone.hears('started at 0 in English, developing');
  await phone.visit(site, '?seed=x');
  assert.match(await message(phone), /无法.*\n.*seed/);
  await phone.visit(site, '?language=klingon');
  assert.match(await message(phone), /cannot start.*\n.*English or Chinese/);
});

test('requests go to the address in the site\'s settings, never to one in the query', async (t) => {
  const phone = await Phone.new(t);
  const {page} = phone;
  const headers = {'Access-Control-Allow-Origin': '*'};
  const answers = [
    ['reply 200 word=a', (route) => route.fulfill({headers, body: route.request().postData()})],
    ['reply 503 failed', (route) => route.fulfill({headers, status: 503})],
    ['reply 0 failed', (route) => route.abort()],
    ['reply 0 failed', () => {}],
    [`reply 200 ${'x'.repeat(100)}`, (route) => route.fulfill({headers, body: 'x'.repeat(100)})],
    ['reply 0 failed: The reply is longer than 100 bytes',
      (route) => route.fulfill({headers, body: 'x'.repeat(101)})],
  ];
  const json = {webService: 'http://service.test', requestTimeout: 2, replySizeLimit: 100};
  await page.route('**/settings.json', (route) => route.fulfill({json}));
  await phone.open(site, '?webService=http://elsewhere.test&settings=elsewhere.json');
  for (const [reply, answer] of answers) {
    phone.lines.length = 0;
    await page.route('http://service.test/echo', answer, {times: 1});
    await page.keyboard.press('ArrowUp');
    await phone.hears(reply);
  }
});

test('where storage is denied or full the game plays, and the page says so', async (t) => {
  const denied = await Phone.new(t);
  await denied.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('Denied', 'SecurityError'); },
  }));
  await denied.open(site);
  assert.match(await message(denied, 'unsaved'), /will not be kept/);
  await denied.tap(...button);
  await denied.hears('count 1');
  await denied.shot('unsaved');
  assert.deepEqual(denied.errors, []);

  const full = await Phone.new(t);
  await full.open(site);
  await full.page.evaluate(() => {
    for (let size = 1 << 23; size >= 1; size >>= 1) {
      try {
        localStorage.setItem(size, 'x'.repeat(size));
      } catch {}
    }
  });
  await full.tap(...button);
  assert.match(await message(full, 'unsaved'), /will not be kept/);
  await full.page.evaluate(() => localStorage.clear());
  await full.tap(...button);
  await full.page.locator('#unsaved').waitFor({state: 'hidden'});
  assert.equal(JSON.parse(await full.stored('probe.json')).count, 2);
});

test('a tab stops once another has saved, instead of undoing that', async (t) => {
  const first = await Phone.new(t);
  await first.open(site);
  const second = await first.newTab();
  await second.open(site);
  await second.tap(...button);
  assert.match(await message(first), /another tab/);
});

test('what keeps the game from starting is said on the page', async (t) => {
  const serve = (name, answer) => (page) => page.route(`**/${name}*`, answer);
  const damage = async (route) => {
    const body = await (await route.fetch()).body();
    body[body.lastIndexOf('TLB1') + 30] ^= 1;
    await route.fulfill({body});
  };
  const mishaps = [
    [/needs WebGL/, (page) => page.addInitScript('HTMLCanvasElement.prototype.getContext = () => null')],
    [/cannot start/, (page) => page.addInitScript('delete window.WebAssembly')],
    [/not be downloaded/, serve('game.js', (route) => route.abort())],
    [/not be downloaded/, serve('game.wasm', (route) => route.fulfill({status: 404}))],
    [/not be downloaded/, serve('assets.tar', (route) => route.fulfill({body: 'short'}))],
    [/is damaged/, serve('assets.tar', damage)],
  ];
  for (const [expected, arrange] of mishaps) {
    const phone = await Phone.new(t);
    await arrange(phone.page);
    await phone.visit(site);
    assert.match(await message(phone), expected);
    await phone.page.close();
  }
});

test('one seed and its taps play as on the desktop, and hidden time counts for nothing', async (t) => {
  const twins = await Twins.new(t, {driver: 'probe/probe-drive', site, seed: 7});
  const {phone} = twins;
  const add = (await twins.ask('tree')).objects.find(({click}) => click === 'Probe.Add');
  for (const wait of [1, 20, 333]) {
    await twins.step(wait);
    await twins.tap(add);
    await twins.sameFile('probe.json');
  }
  // Ten seconds in the background count for nothing, neither as frames nor as time. The first
  // frame back only starts the clock again, as the very first does.
  await phone.hide(true);
  await phone.page.evaluate(() => stepFrames(600, false));
  await phone.hide(false);
  await phone.page.evaluate(() => stepFrames(1, false));
  await twins.step(5);
  await twins.tap(add);
  await twins.sameFile('probe.json');
  await twins.shot('twins');
});
