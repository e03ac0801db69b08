/*
 * Turns the manifests of a folder into the files of the asset pack, remaking only what changed.
 * One thread parses the manifests, rejects entries whose outputs clash, compares each remaining
 * entry's hash with its stamp and queues the stale ones as jobs. Worker threads then take jobs
 * from the shared list through an atomic index and add their results to the report under a mutex.
 * Jobs point into the parsed entries, so those must stay unchanged until the threads are joined.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "FileOps.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

using Builder = bool (*)(const Entry&, const BuildPaths&, std::vector<std::string>&);

struct KindInfo {
    EntryKind kind;
    Builder build;
    int cost;  // rough: costly kinds start first so the threads finish together
};

// A new EntryKind needs a row here, because infoOf answers an unlisted kind with the first row,
// the image builder.
constexpr KindInfo kKindInfo[] = {
    {EntryKind::Image, buildImage, 2}, {EntryKind::Sheet, buildSheet, 3},
    {EntryKind::Speak, buildSound, 4}, {EntryKind::Sound, buildSound, 4},
    {EntryKind::Music, buildSound, 5}, {EntryKind::Particle, buildParticle, 1},
    {EntryKind::Copy, buildCopy, 0},
};

const KindInfo& infoOf(EntryKind k) {
    for (const auto& i : kKindInfo)
        if (i.kind == k) return i;
    return kKindInfo[0];
}

std::string stampPath(const std::string& dir, const std::string& path) {
    std::string name = path;
    // Stamps lie flat in one folder: "ui/a.png" gets the stamp "ui%a.png.stamp", so no subfolders
    // are needed.
    std::replace(name.begin(), name.end(), '/', '%');
    return dir + "/" + name + ".stamp";
}

// The generator's own code decides the drawings too, so its binary is part of every stamp.
std::string selfHash() {
    std::string self;
    readFile("/proc/self/exe", self);
    return hashText(self);
}

}  // namespace

GeneratorReport generatePack(const GeneratorOptions& options) {
    GeneratorReport report;
    ManifestResult parsed;
    std::vector<fs::path> manifests;
    std::error_code ec;
    for (const auto& de : fs::directory_iterator(options.manifestDir, ec))
        if (de.path().extension() == ".txt") manifests.push_back(de.path());
    if (ec) report.errors.push_back("cannot read manifests in " + options.manifestDir);
    // Directory order is unspecified; sorting makes the entry order, and with it the winner of a
    // clash, the same on every run.
    std::sort(manifests.begin(), manifests.end());
    for (const auto& m : manifests) {
        std::string text;
        if (!readFile(m.string(), text)) {
            report.errors.push_back("cannot read " + m.string());
            continue;
        }
        parseManifest(text, m.filename().string(), parsed);
    }
    report.errors.insert(report.errors.end(), parsed.errors.begin(), parsed.errors.end());

    const std::string version = selfHash();
    std::map<std::string, std::string> owner;  // output file -> entry that writes it
    struct Job {
        const Entry* entry;
        std::string stamp, hash;
    };
    std::vector<Job> jobs;
    for (const auto& e : parsed.entries) {
        bool clash = false;
        for (const auto& out : entryOutputs(e)) {
            report.outputs.push_back(out);
            const auto [it, inserted] = owner.emplace(out, e.where);
            // emplace keeps the first owner, so the later entry is the one that fails. The loop
            // goes on after a clash to report the others and to list all outputs.
            if (!inserted) {
                report.errors.push_back(e.where + ": " + out + " is already made at " + it->second);
                clash = true;
            }
        }
        if (clash) {
            ++report.failed;
            continue;
        }
        std::string fp = e.fingerprint;
        // The source file's contents join the hash, so editing that file remakes the copy even
        // though the manifest line is the same.
        if (e.kind == EntryKind::Copy) {
            std::string data;
            readFile(options.filesDir + "/" + e.path, data);
            fp += hashText(data);
        }
        Job job{&e, stampPath(options.stampDir, e.path), hashText(version + fp)};
        std::string old;
        bool fresh = !options.force && readFile(job.stamp, old) && old == job.hash;
        // A matching stamp is not enough: an output deleted from the pack is made again.
        for (const auto& out : entryOutputs(e))
            fresh = fresh && fs::exists(options.outRoot + "/" + out, ec);
        if (fresh) {
            ++report.upToDate;
            continue;
        }
        jobs.push_back(job);
    }
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return infoOf(a.entry->kind).cost > infoOf(b.entry->kind).cost;
    });

    fs::create_directories(options.stampDir, ec);
    const BuildPaths paths{options.outRoot, options.filesDir};
    std::atomic<size_t> next{0};
    std::mutex mutex;
    auto worker = [&]() {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            std::vector<std::string> errors;
            const bool ok = infoOf(job.entry->kind).build(*job.entry, paths, errors);
            // Only a clean result is stamped, so a faulty entry is retried on the next build.
            if (ok && errors.empty() && !writeFileAtomic(job.stamp, job.hash))
                errors.push_back("cannot write stamp " + job.stamp);
            // Taken after the build, so drawing and encoding run in parallel and only the update
            // of the report is serialized.
            std::lock_guard<std::mutex> lock(mutex);
            (ok ? report.made : report.failed) += 1;
            report.errors.insert(report.errors.end(), errors.begin(), errors.end());
        }
    };
    int threads = options.threads > 0
                      ? options.threads
                      : static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    // No more threads than jobs: 8 cores and 3 jobs give 3 threads. With no jobs a single thread
    // starts and ends at once.
    threads = std::min<int>(threads, static_cast<int>(std::max<size_t>(1, jobs.size())));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    return report;
}

}  // namespace assetgen
