#include "twstatus/app/jobs/job_files.h"

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/profile.h"
#include "twsnapin/network/product/home_directory.h"
#include "twsnapin/network/product/unc_paths.h"
#include "twsnapin/util/trace.h"

#include <QFile>

#include <set>

namespace twstatus {
namespace {

using twnet::_TWTRACEFILE;

constexpr qint64 kSecondsPerDay = 86400;
constexpr std::string_view kSection = "JobStatus";
constexpr std::string_view kViewConfigKey = "ViewConfig";
constexpr std::string_view kDeletePeriodKey = "DeletePeriod";

std::optional<std::string> HomeOf(std::string_view server)
{
    auto home = twnet::TWGETHOMEDIRECTORY2(server);
    return home && !home->empty() ? home : std::nullopt;
}

/// Without a home, reads give their defaults and writes fail.
base::IniFile ConfigFile(std::string_view host)
{
    const auto home = HomeOf(host);
    const auto unc = home ? twnet::ToUncPath(*home) : std::nullopt;
    return unc ? dos::Profile(*unc + "\\TWCONFIG.INI") : base::IniFile({});
}

/// Whole days since the midnight with which a date began. Many files share few dates, and local time is slow.
class Ages {
public:
    qint64 Of(QDate date)
    {
        const auto [known, isNew] = days_.try_emplace(date);
        if (isNew)
            known->second = date.startOfDay().secsTo(now_) / kSecondsPerDay;
        return known->second;
    }

private:
    QDateTime now_ = base::Now();
    std::map<QDate, qint64> days_;
};

/// A whole number of days, 0 or more, or `otherwise` when the key is missing. Nothing for any other value, so that a
/// damaged one expires no job: not every job, and not those of a week that was never asked for either.
std::optional<int> DeletePeriodOf(const base::IniText& text, int otherwise)
{
    const auto stored = text.Find(kSection, kDeletePeriodKey);
    if (!stored)
        return otherwise;
    const std::string_view value = base::Trim(*stored);
    const bool whole = !value.empty() && value.find_first_not_of("0123456789") == value.npos;
    return whole ? std::optional(base::LeadingNumber(value)) : std::nullopt;
}

bool IsReadableAndNotEmpty(std::string_view path)
{
    QFile file(dos::Resolve(path).ValueOr({}));
    return !file.fileName().isEmpty() && file.open(QIODevice::ReadOnly) && file.size() > 0;
}

std::optional<twdlgs5::JobStatusRecord> ReadJob(const JobIndexEntry& entry, const dos::FileInfo& statusFile)
{
    const twdlgs5::FileHandle status = twdlgs5::JSFOPEN(entry.StatusPath());
    if (!status || statusFile.size == 0 || !IsReadableAndNotEmpty(entry.IndexPath())) {
        _TWTRACEFILE(0, "Not Valid File found\n");
        return std::nullopt;
    }
    auto record = twdlgs5::JSFREADJOB(status);
    if (record)
        _TWTRACEFILE(0, "Successfully read one job record\n");
    else
        _TWTRACEFILE(0, "Cannot read the job record of <%s>\n", entry.StatusPath());
    return record;
}

std::string BaseName(const dos::FileInfo& file)
{
    return file.name.substr(0, file.name.rfind('.'));
}

/// Removes each index whose status file is gone: a deletion that was cut short between the two files leaves one,
/// and nothing else would ever find it. The engine writes the status file first, and the indexes were listed before
/// the status files, so no job that is being written loses its index.
void RemoveLeftOverIndexes(const std::string& directory, const std::vector<dos::FileInfo>& indexes,
                           const std::vector<dos::FileInfo>& statusFiles)
{
    std::set<std::string> jobs;
    for (const dos::FileInfo& file : statusFiles)
        jobs.insert(BaseName(file));
    for (const dos::FileInfo& index : indexes) {
        if (!jobs.contains(BaseName(index)))
            dos::DeleteFile(directory + index.name);
    }
}

} // namespace

std::vector<JobIndexEntry> ListServerJobs(const std::string& server, int deletePeriod)
{
    const auto home = HomeOf(server);
    if (!home) {
        _TWTRACEFILE(0, "No home directory on server <%s>\n", server);
        return {};
    }
    const std::string directory = *home + "\\STATUS\\";
    const std::string pattern = directory + "*.STS";
    const std::vector<dos::FileInfo> indexes = dos::FindFiles(directory + "*.NDX").ValueOr({});
    const std::vector<dos::FileInfo> files = dos::FindFiles(pattern).ValueOr({});
    RemoveLeftOverIndexes(directory, indexes, files);
    if (files.empty()) {
        _TWTRACEFILE(0, "Cannot find first file with home<%s>\n", pattern);
        _TWTRACEFILE(0, "Server name is <%s>\n", directory);
    }

    std::vector<JobIndexEntry> entries;
    Ages ages;
    for (const dos::FileInfo& file : files) {
        JobIndexEntry entry{server, directory + BaseName(file)};
        if (ages.Of(file.modified.date()) > deletePeriod) {
            dos::DeleteFile(entry.StatusPath());
            dos::DeleteFile(entry.IndexPath());
        } else if (auto record = ReadJob(entry, file)) {
            entry.record = std::move(*record);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

JobOptions ReadJobOptions(std::string_view host)
{
    const base::IniFile file = ConfigFile(host);
    const JobOptions defaults;
    const auto text = file.TryRead();
    if (!text)
        return {.viewConfig = defaults.viewConfig, .deletePeriod = std::nullopt, .unreadable = true};
    return {file.GetInt(kSection, kViewConfigKey, defaults.viewConfig), DeletePeriodOf(*text, *defaults.deletePeriod)};
}

std::error_code WriteJobOptions(std::string_view host, const JobOptions& before, const JobOptions& after)
{
    if (before == after)
        return {};
    // The job window tells of options that could not be saved.
    return ConfigFile(host).Quiet().TryEdit([&](base::IniText& text) {
        if (after.viewConfig != before.viewConfig)
            text.Set(kSection, kViewConfigKey, std::to_string(after.viewConfig));
        if (after.deletePeriod != before.deletePeriod && after.deletePeriod)
            text.Set(kSection, kDeletePeriodKey, std::to_string(*after.deletePeriod));
    });
}

} // namespace twstatus
