// What the C++ of this folder asks of the browser (imports.h), as a library for the linker.
mergeInto(LibraryManager.library, {
  TellFileChanged: function(path) {
    Module['onFileChanged'](UTF8ToString(path));
  },

  TellStartFailed: function(reason) {
    Module['onStartFailed'](UTF8ToString(reason));
  },

  SwitchSound__deps: ['$AL'],
  SwitchSound: function(on) {
    if (!AL.currentCtx) return;
    var sound = AL.currentCtx.audioCtx;
    (on ? sound.resume() : sound.suspend()).catch(function() {});
  },

  $fetches: {},
  // The sizes that are no size, as imports.h names them.
  $fetchSizes: {fetching: -1, tooLong: -2},

  BeginFetch__deps: ['$fetches', '$fetchSizes'],
  BeginFetch: function(id, url, contentType, body, bodySize, timeout, longestReply) {
    var control = new AbortController();
    var state = {control: control, progress: 0, outcome: null};
    fetches[id] = state;
    var options = {credentials: 'omit', signal: control.signal};
    if (body) {
      options.method = 'POST';
      options.headers = {'Content-Type': UTF8ToString(contentType)};
      options.body = HEAPU8.slice(body, body + bodySize);
    }
    var timer = setTimeout(function() { control.abort(); }, timeout * 1000);
    var receive = function(response) {
      var size = Number(response.headers.get('Content-Length'));
      var reader = response.body && response.body.getReader();
      var pieces = [];
      var received = 0;
      var take = function(next) {
        if (next.done) return {status: response.status, pieces: pieces, size: received};
        // The piece in hand is dropped, and the rest of the reply never comes.
        if (received + next.value.length > longestReply) {
          control.abort();
          return {status: 0, pieces: [], size: fetchSizes.tooLong};
        }
        pieces.push(next.value);
        received += next.value.length;
        if (size > 0) state.progress = Math.min(received / size, 1);
        return reader.read().then(take);
      };
      return reader ? reader.read().then(take) : take({done: true});
    };
    fetch(UTF8ToString(url), options)
        .then(receive)
        .catch(function() { return {status: 0, pieces: [], size: 0}; })
        .then(function(outcome) {
          clearTimeout(timer);
          state.outcome = outcome;
        });
  },

  FetchProgress__deps: ['$fetches'],
  FetchProgress: function(id) {
    return fetches[id].progress;
  },

  FetchedSize__deps: ['$fetches', '$fetchSizes'],
  FetchedSize: function(id) {
    return fetches[id].outcome ? fetches[id].outcome.size : fetchSizes.fetching;
  },

  TakeFetched__deps: ['$fetches'],
  TakeFetched: function(id, body) {
    fetches[id].outcome.pieces.forEach(function(piece) {
      HEAPU8.set(piece, body);
      body += piece.length;
    });
    return fetches[id].outcome.status;
  },

  EndFetch__deps: ['$fetches'],
  EndFetch: function(id) {
    if (!fetches[id].outcome) fetches[id].control.abort();
    delete fetches[id];
  },
});
