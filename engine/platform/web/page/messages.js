// What the page itself says. It has texts of its own, as the game's may never have arrived.

const query = new URLSearchParams(location.search);
const language = query.get('language') || navigator.language || '';

const messages = /^(zh|chinese)/i.test(language) ? {
  download: '游戏下载失败。请检查网络，然后重新加载页面。',
  graphics: '游戏需要 WebGL，但此浏览器没有提供。',
  start: '游戏无法在此浏览器中启动。',
  crash: '游戏已停止。请重新加载页面以继续。',
  otherTab: '游戏已在另一个标签页中打开。重新加载页面即可在这里继续。',
  unsaved: '浏览器存储不可用，进度将不会保存。',
} : {
  download: 'The game could not be downloaded. Check the connection and reload the page.',
  graphics: 'The game needs WebGL, which this browser does not offer.',
  start: 'The game cannot start in this browser.',
  crash: 'The game has stopped. Reload the page to go on.',
  otherTab: 'The game is open in another tab. Reload the page to go on here.',
  unsaved: 'Storage refused: your progress will not be kept.',
};

const element = (id) => document.getElementById(id);
const canvas = element('canvas');

let stopped = false;

// Ends the game for good, with the reason in its place. The first reason stands.
function stop(message, detail = '') {
  if (stopped) return;
  stopped = true;
  element('message').innerText = `${message}\n${detail}`.trim();
  element('message').hidden = element('cover').hidden = false;
  element('progress').hidden = true;
}

function warnOfUnsavedProgress(unsaved) {
  element('unsaved').textContent = messages.unsaved;
  element('unsaved').hidden = !unsaved;
}
