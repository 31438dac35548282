// Fetches the program and its assets. The build lists each file's address and size in `downloads`,
// since a server that compresses does not tell the size.

async function ask(url, options) {
  const response = await fetch(url, options);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return response;
}

async function download({url, size}) {
  const reader = (await ask(url)).body.getReader();
  const bytes = new Uint8Array(size);
  for (let received = 0; received < size;) {
    const {value: piece} = await reader.read();
    if (!piece) throw new Error(`${url} is cut short`);
    bytes.set(piece, received);
    received += piece.length;
    element('progress').value += piece.length;
  }
  return bytes;
}

function loadScript({url}) {
  return new Promise((onload, onerror) => {
    document.head.append(Object.assign(document.createElement('script'), {src: url, onload, onerror}));
  });
}

async function downloadAll() {
  element('progress').max = downloads.code.size + downloads.assets.size;
  const [code, assets, settings] = await Promise.all([
    download(downloads.code),
    download(downloads.assets),
    // Whoever hosts the site may edit this one.
    ask('settings.json', {cache: 'no-cache'}).then((response) => response.text()),
    loadScript(downloads.glue),
  ]);
  return {code, assets, settings};
}

// Yields [path, bytes] for each file of a ustar archive.
function* filesInArchive(archive) {
  const block = 512;
  for (let at = 0; archive[at];) {
    const field = (offset, length) =>
        new TextDecoder().decode(archive.subarray(at + offset, at + offset + length)).split('\0')[0];
    const [name, size, kind, folder] =
        [field(0, 100), parseInt(field(124, 12), 8), field(156, 1), field(345, 155)];
    at += block;
    if (kind === '0') yield [`${folder}/${name}`, archive.subarray(at, at + size)];
    at += Math.ceil(size / block) * block;
  }
}
