// The promotion catalogue's response handler on the rendering thread, with every listed icon
// already in the cache: the cost of matching the catalogue against the cache folder. Reported
// per call and per catalogue entry; the per-entry figure stays flat when the matching is linear.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ZQHttpSingleton.h"
#include "stage/base/Log.h"
#include "stage/base/Singletons.h"
#include "stage/io/FileUtils.h"
#include "stage/net/HttpResponse.h"
#include "support/FailingMain.h"
#include "support/FrameBench.h"

namespace {

std::string address(int i) {
    return "http://127.0.0.1/icons/app" + std::to_string(i) + ".png";
}

// A catalogue of `n` entries, each with its icon file in the cache folder under `writable`.
stage::HttpResponse cachedCatalogue(const std::string& writable, int n) {
    const std::filesystem::path cache = std::filesystem::path(writable) / "imageCache";
    std::filesystem::create_directories(cache);
    std::string list;
    for (int i = 0; i < n; ++i) {
        std::ofstream(cache / (ZQHttpSingleton::md5Hex(address(i)) + ".png")) << "x";
        list += (i ? ",{\"image_path\":\"" : "{\"image_path\":\"") + address(i) + "\"}";
    }
    const std::string body =
        "{\"code\":\"0\",\"obj\":{\"7:\xe6\x96\xb0\xe5\x93\x81\xe4\xb8\x8a\xe7\xba\xbf\":[" + list +
        "]}}";
    stage::HttpResponse response;
    response.succeed = true;
    response.responseCode = 200;
    response.tag = ZQHttpSingleton::kCatalogueTag;
    response.body.assign(body.begin(), body.end());
    return response;
}

void BM_CatalogueAllCached(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string writable = bench::makeTempDir("seaside-bench-catalogue");
    stage::resetAllSingletons();
    stage::FileUtils::getInstance()->setWritablePath(writable + "/");
    stage::Log::setEcho(false);
    const stage::HttpResponse response = cachedCatalogue(writable, n);
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh singleton reads the cache folder (no host: offline, so nothing is fetched).
        ZQHttpSingleton::reset();
        ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
        state.ResumeTiming();
        http->httpRequestCompleted(nullptr, &response);
        benchmark::DoNotOptimize(http->cachedFiles().size());
    }
    if (!ZQHttpSingleton::getInstance()->downloadQueue().empty())
        state.SkipWithError("some icons were not found in the cache");
    state.counters["us_per_entry"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    stage::resetAllSingletons();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(BM_CatalogueAllCached)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

SEASIDE_BENCHMARK_MAIN()
