// What the browser does for this folder. The bodies are in imports.js.
#pragma once

#include <cstddef>

extern "C" {

// A file of the persistent folder is in the browser's storage when this returns, or else the page
// says that progress will not be kept.
void TellFileChanged(const char* path);

void TellStartFailed(const char* reason);

// Resumes or suspends the browser's audio context, which only OpenAL holds.
void SwitchSound(bool on);

// A POST has a body, and a GET has null. The caller chooses the id, and ends each fetch. A reply
// longer than `longestReply` bytes is cancelled as soon as it passes that.
void BeginFetch(int id, const char* url, const char* contentType, const char* body,
                std::size_t bodySize, float timeout, std::size_t longestReply);
float FetchProgress(int id);
// The size of the reply, or one of these.
enum { kFetching = -1, kFetchTooLong = -2 };
int FetchedSize(int id);
// Copies the reply, and answers its status: 0 when no server answered.
int TakeFetched(int id, char* body);
void EndFetch(int id);
}
