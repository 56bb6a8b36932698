#pragma once
// The account window's access to the settings file: the file's path, one
// key read, and writes whose failure is reported once for the whole save.
#include <QString>
#include <string>

namespace zv {

// The settings file's path, computed afresh at each call.
QString AccountIniPath();

// The key of the card's section, or the empty text when it is missing.
std::string ReadAccountSetting(const QString &iniPath, const std::string &key);

// Writes the keys of one save and, when any write failed, tells the user
// once, naming the file and the reason.
class AccountWriteReport {
public:
    explicit AccountWriteReport(QString iniPath);
    bool Write(const std::string &key, const std::string &value);
    void Finish();

private:
    QString iniPath_;
    QString failure_;
};

} // namespace zv
