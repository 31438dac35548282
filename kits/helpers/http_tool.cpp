#include "kits/helpers/http_tool.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/data/file_tool.h"

namespace tamberlode {
namespace {

std::string NewBoundary() {
    using Ticks = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;
    constexpr Ticks kFromYearOneTo1970(621'355'968'000'000'000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const Ticks now = kFromYearOneTo1970 + std::chrono::duration_cast<Ticks>(sinceEpoch);
    char digits[17];
    std::snprintf(digits, sizeof digits, "%" PRIx64, now.count());
    return std::string("---------------------------") + digits;
}

// Escapes, as browsers do, whatever could end the quotes or the header line.
std::string Quoted(std::string name) {
    constexpr std::pair<const char*, const char*> kEscapes[] = {
        {"\"", "%22"}, {"\r", "%0D"}, {"\n", "%0A"}, {"\\", "%5C"}};
    for (const auto& [character, escape] : kEscapes) name = ReplaceAll(name, character, escape);
    return '"' + name + '"';
}

HttpMessage Compose(const HTTPTool::UpLoadThread& upload) {
    const std::string boundary = NewBoundary();
    std::string body;
    const auto openPart = [&](const std::string& name, const std::string& rest) {
        const std::string text = "Content-Disposition: form-data; name=" + Quoted(name) + rest;
        body += "\r\n--" + boundary + "\r\n";
        body += EncodeText(text, upload.encoding).substr(ByteOrderMark(upload.encoding).size());
    };
    for (const auto& [name, value] : upload.data) openPart(name, "\r\n\r\n" + value);
    for (const std::string& file : upload.files) {
        openPart("file", "; filename=" + Quoted(FileTool::GetFileNameByPath(file)) +
                             "\r\nContent-Type: text/plain\r\n\r\n");
        body += files::Read(file);
    }
    body += "\r\n--" + boundary + "--\r\n";
    return {upload.url, std::move(body), "multipart/form-data; boundary=" + boundary};
}

HttpRequest Send(const HTTPTool::UpLoadThread& upload) {
    try {
        return http::SendAndWait(Compose(upload));
    } catch (const std::exception& exception) {
        HttpRequest failed;
        failed.Fail(exception.what());
        return failed;
    }
}

}  // namespace

void HTTPTool::UpLoadThread::Upload_Request() const {
    log::Info("Upload_Request " + url);
    const HttpRequest request = Send(*this);
    const std::string path = files.empty() ? "" : files.front();
    const std::string reply = request.failed() ? request.error : request.body;
    const bool worked = !request.failed() && reply == "ok";

    const std::string outcome = (worked ? "上传完成 " : "上传失败 ") + reply;
    log::Info(path + (worked ? " " : "") + outcome);
    Guard("the callback of an upload", [&] { callBack(path + outcome); });
}

void HTTPTool::Upload_Request_Thread(std::string url, std::string file,
                                     CallBack<std::string> callBack) {
    UpLoadThread upload{std::move(url), {std::move(file)}, {}, DEFAULTENCODE, std::move(callBack)};
    std::thread(&UpLoadThread::Upload_Request, std::move(upload)).detach();
}

}  // namespace tamberlode
