// The persistent folder lives in memory, and localStorage holds a copy of each file, one character
// to a byte. Of the browser's stores only that one can be written before a save returns.

const dataFolder = '/data';
const keyPrefix = 'tamberlode:';
const unsavedPaths = new Set();

const storedPaths = () => Object.keys(localStorage)
                              .filter((key) => key.startsWith(keyPrefix))
                              .map((key) => key.slice(keyPrefix.length));

// Gives [path, bytes] for each file, or nothing where storage is denied.
function storedFiles() {
  try {
    return storedPaths().map((path) => [
      path, Uint8Array.from(localStorage.getItem(keyPrefix + path), (byte) => byte.charCodeAt(0)),
    ]);
  } catch {
    warnOfUnsavedProgress(true);
    return [];
  }
}

// Brings the copy of a file, or of a folder that has gone, up to date.
function storeFile(fileSystem, givenPath) {
  const path = givenPath.replace(/\/+/g, '/');
  if (!path.startsWith(`${dataFolder}/`)) return;
  try {
    if (fileSystem.analyzePath(path).exists) {
      const characters = Array.from(fileSystem.readFile(path), (byte) => String.fromCharCode(byte));
      localStorage.setItem(keyPrefix + path, characters.join(''));
    } else {
      for (const stored of storedPaths()) {
        if (`${stored}/`.startsWith(`${path}/`)) localStorage.removeItem(keyPrefix + stored);
      }
    }
    unsavedPaths.delete(path);
  } catch {
    unsavedPaths.add(path);
  }
  warnOfUnsavedProgress(unsavedPaths.size > 0);
}

// Once another tab has saved, this one's files are stale, and its next save would undo that.
function yieldToOtherTabs() {
  addEventListener('storage', ({key}) => {
    if (key?.startsWith(keyPrefix)) stop(messages.otherTab);
  });
}
