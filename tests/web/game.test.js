// The site of the game itself.
import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import {test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {build, pixelRatio, until} from './phone.js';
import {Twins} from './twins.js';

const site = 'site';
const mostTurns = 40;
// In frames: whatever a tap sets moving is at rest by then.
const pause = 90;

const objects = async (twins) => (await twins.ask('tree')).objects;
const button = (tree, handler) => tree.find(({click}) => click === handler);

async function press(twins, ...handlers) {
  for (const handler of handlers) {
    for (let waits = 0; !button(await objects(twins), handler); waits++) {
      assert.ok(waits < 10, `No button calls ${handler}`);
      await twins.step(pause);
    }
    await twins.tap(button(await objects(twins), handler));
    await twins.step(pause);
  }
}

// A card beside the hero: no enemy if it can be helped, and otherwise each in its turn.
function nextCard(tree, turn) {
  const [x, y, width, height] = tree.find(({components}) => components.HeroCard).rect;
  const steps = ({rect}) => Math.abs(rect[0] - x) / width + Math.abs(rect[1] - y) / height;
  const near = tree.filter((card) => card.components.BoxCollider && Math.round(steps(card)) === 1);
  const safe = near.filter(({components}) => !components.EnemyCard);
  const choices = safe.length ? safe : near;
  return choices[turn % choices.length];
}

// Gives the handlers that lead back to the menu from where the run ended.
async function playRun(twins) {
  for (let turn = 0;; turn++) {
    const tree = await objects(twins);
    if (button(tree, 'ReLifeWindow.CloseWindow')) {
      return ['ReLifeWindow.CloseWindow', 'MenuManager.GoToMenu'];
    }
    if (turn === mostTurns) return ['GameUI.CliclBack', 'BackWindow.ClickConfirm'];
    await twins.tap(nextCard(tree, turn));
    await twins.step(pause);
    if (turn === 5) await twins.shot('battle');
  }
}

test('all that is downloaded is at most 2.5 MB after gzip', (t) => {
  const folder = `${build}/web/${site}`;
  const sizes = readdirSync(folder).map((name) => gzipSync(readFileSync(`${folder}/${name}`)).length);
  const total = sizes.reduce((sum, size) => sum + size);
  t.diagnostic(`${total} bytes`);
  assert.ok(total <= 2.5e6);
});

test('a run by taps goes as on the desktop, and its coins are there after a reload', async (t) => {
  const twins = await Twins.new(t, {driver: 'bin/tamberlode-drive', site, seed: 7});
  const {phone} = twins;
  await twins.step(pause);
  await press(twins, 'MenuManager.OpenSelectLevelWindow', 'SelectLevelWindow.ClickLevel');
  await press(twins, ...await playRun(twins));

  const {coins} = JSON.parse(await twins.sameFile('userData.json'));
  t.diagnostic(`${coins} coins`);
  assert.ok(coins > 0);
  await twins.shot('menu');
  const wallet = (await objects(twins)).find(({text}) => text === `${coins}`);
  const [x, y, width, height] = wallet.rect.map((pixels) => pixels / pixelRatio);
  const walletOf = ({page}) => page.screenshot({clip: {x, y, width, height}});
  const before = await walletOf(phone);
  await phone.page.close();

  const again = await phone.newTab();
  await again.open(site);
  await until(async () => before.equals(await walletOf(again)), () => `${coins} coins on the menu`);
  await again.shot('reloaded');
  assert.deepEqual([...phone.errors, ...again.errors], []);
});
