// The site of the game itself.
import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import {test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {build} from './phone.js';

const site = 'site';

test('all that is downloaded is at most 2.5 MB after gzip', (t) => {
  const folder = `${build}/web/${site}`;
  const sizes = readdirSync(folder).map((name) => gzipSync(readFileSync(`${folder}/${name}`)).length);
  const total = sizes.reduce((sum, size) => sum + size);
  t.diagnostic(`${total} bytes`);
  assert.ok(total <= 2.5e6);
});
