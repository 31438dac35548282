// Uploads files as a multipart form. Whatever happens, the callback is called once, with the
// file's path, whether it worked and the reply or the reason. It runs on the worker thread, so it
// can have no owner and must not touch the scene. Not on the web.
#pragma once

#include <string>
#include <vector>

#include "engine/services/http.h"
#include "framework/data/text_encoding.h"
#include "framework/debug/call_back.h"

namespace tamberlode {

class HTTPTool {
public:
    static constexpr TextEncoding DEFAULTENCODE = TextEncoding::Utf8;

    struct UpLoadThread {
        std::string url;
        std::vector<std::string> files;  // the outcome names the first
        http::Form data;
        TextEncoding encoding = DEFAULTENCODE;  // of the fields and the files' names
        CallBack<std::string> callBack;

        // Blocks. It has worked when the server answers "ok".
        void Upload_Request() const;
    };

    static void Upload_Request_Thread(std::string url, std::string file,
                                      CallBack<std::string> callBack);
};

}  // namespace tamberlode
