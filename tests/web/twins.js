// One game played twice, frame for frame: by the driver, and in a phone's browser whose frames come
// only when told. The driver's tree says where to tap, and the phone gets real touches there.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {createInterface} from 'node:readline';

import {Phone, build, pixelRatio, screen, until} from './phone.js';

const nativeBuild = process.env.TAMBERLODE_NATIVE_BUILD ?? `${build}/sanitised`;

// Runs in the page. Drawing without a graphics card is slow, so only frames that ask for it draw.
function takeOverFrames() {
  let frame = 0;
  let drawing = false;
  const realFrame = requestAnimationFrame.bind(window);
  window.painted = () => new Promise((done) => realFrame(() => realFrame(done)));
  window.requestAnimationFrame = (callback) => window.nextFrame = callback;
  WebGLRenderingContext.prototype.isContextLost = () => !drawing;
  window.stepFrames = (count, draw) => {
    drawing = draw;
    if (frame === 0) window.nextFrame(0);
    while (count-- > 0) window.nextFrame(++frame * 1000 / 60);
  };
}

export class Twins {
  // `driver` is a program of the native build, and `site` a folder of build/web.
  static async new(test, {driver, site, seed}) {
    const data = mkdtempSync(`${tmpdir()}/tamberlode-`);
    const size = `${screen.width * pixelRatio}x${screen.height * pixelRatio}`;
    const program = spawn(`${nativeBuild}/${driver}`,
                          ['--data-dir', data, '--seed', seed, '--size', size, '--language', 'en'],
                          {stdio: ['pipe', 'pipe', 'ignore']});
    const ended = once(program, 'exit');
    test.after(async () => {
      program.stdin.end();
      await ended;
      rmSync(data, {recursive: true});
    });
    const answers = createInterface(program.stdout)[Symbol.asyncIterator]();

    const phone = await Phone.new(test);
    await phone.page.addInitScript(takeOverFrames);
    await phone.visit(site, `?seed=${seed}`);
    await until(() => phone.page.evaluate(() => 'nextFrame' in window));
    // The browser drops touches on a page that it has not painted yet.
    await phone.page.evaluate(() => painted());
    return Object.assign(new Twins(), {data, program, answers, phone});
  }

  // A command for the driver alone.
  async ask(command) {
    this.program.stdin.write(`${command}\n`);
    const {value: line} = await this.answers.next();
    assert.ok(line, `The driver has ended at "${command}"`);
    const answer = JSON.parse(line);
    assert.equal(answer.error, undefined);
    return answer;
  }

  async step(frames, draw = false) {
    const [answer] = await Promise.all([
      this.ask(`step ${frames / 60}`),
      this.phone.page.evaluate((options) => stepFrames(...options), [frames, draw]),
    ]);
    return answer;
  }

  // In the middle of an object of the tree.
  async tap({rect: [left, top, width, height]}) {
    const [x, y] = [left + width / 2, top + height / 2];
    await Promise.all([this.ask(`touch 0 down ${x} ${y}`), this.phone.touch([x, y])]);
    await this.step(1);
    await Promise.all([this.ask(`touch 0 up ${x} ${y}`), this.phone.touch()]);
    await this.step(1);
  }

  async shot(name) {
    await this.step(1, true);
    await this.phone.shot(name);
  }

  // Asserts that both have saved the same, and gives it.
  async sameFile(name) {
    const saved = readFileSync(`${this.data}/${name}`, 'utf8');
    assert.equal(await this.phone.stored(name), saved);
    return saved;
  }
}
