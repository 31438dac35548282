// A phone for the tests: Debian's Chromium with a touch screen of 390 x 844 at a pixel ratio of 3.
// The sites come from a plain static server, and not from its root.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {after} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const build = fileURLToPath(new URL('../../build', import.meta.url));
export const screen = {width: 390, height: 844};
export const pixelRatio = 3;

const server = spawn('python3', ['-um', 'http.server', '-b', '127.0.0.1', '-d', build, '0'],
                     {stdio: ['ignore', 'pipe', 'ignore']});
process.on('exit', () => server.kill());
const [greeting] = await once(server.stdout, 'data');
const origin = `http://127.0.0.1:${/port (\d+)/.exec(greeting)[1]}`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=document-user-activation-required'],
});
after(async () => {
  await browser.close();
  server.kill();
});

// Waits a minute at most for `condition` to give something true.
export async function until(condition, describe = () => condition.toString()) {
  for (const limit = Date.now() + 60000; !await condition(); await sleep(25)) {
    assert.ok(Date.now() < limit, `Waited in vain for ${describe()}`);
  }
}

export class Phone {
  // All that the page has written to the console, and the errors among it.
  lines = [];
  errors = [];

  // It has storage of its own, and is put away at the end of the test.
  static async new(test, options = {}) {
    const context = await browser.newContext({
      viewport: screen, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true,
      locale: 'en-GB', ...options,
    });
    test.after(() => context.close());
    return Phone.#tabOf(context);
  }

  // Another tab of the same browser.
  newTab() {
    return Phone.#tabOf(this.context);
  }

  static async #tabOf(context) {
    const page = await context.newPage();
    const phone = Object.assign(new Phone(), {context, page});
    phone.devtools = await context.newCDPSession(page);
    page.on('pageerror', (error) => phone.errors.push(error.message));
    page.on('console', (message) => {
      phone.lines.push(message.text());
      // The probe reports on standard error.
      if (message.type() === 'error' && !message.text().startsWith('probe: ')) {
        phone.errors.push(message.text());
      }
    });
    return phone;
  }

  // `site` is a folder of build/web.
  async visit(site, query = '') {
    await this.page.goto(`${origin}/web/${site}/${query}`);
  }

  // The same, and waits for the first frame.
  async open(site, query = '') {
    await this.visit(site, query);
    await this.page.locator('#cover').waitFor({state: 'hidden'});
  }

  async hears(text) {
    await until(() => this.lines.some((line) => line.includes(text)),
                () => `"${text}" among:\n${this.lines.join('\n')}`);
  }

  // The fingers that are down from now on, each [x, y] in device pixels.
  async touch(...fingers) {
    await this.devtools.send('Input.dispatchTouchEvent', {
      type: fingers.length ? 'touchStart' : 'touchEnd',
      touchPoints: fingers.map(([x, y], id) => ({id, x: x / pixelRatio, y: y / pixelRatio})),
    });
  }

  async tap(x, y) {
    await this.touch([x, y]);
    await this.touch();
  }

  // As the browser would have it when the tab goes into the background, or comes back.
  async hide(hidden) {
    await this.page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // A file of the persistent folder as the browser has stored it, or null.
  async stored(name) {
    const bytes = await this.page.evaluate((key) => localStorage.getItem(key), `tamberlode:/data/${name}`);
    return bytes && Buffer.from(bytes, 'latin1').toString();
  }

  // Also keeps it in build/web/shots, to be looked at.
  shot(name) {
    return this.page.screenshot({path: `${build}/web/shots/${name}.png`});
  }
}
