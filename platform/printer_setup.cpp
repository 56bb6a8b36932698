#include "platform/printer_setup.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include "platform/cups_library.h"
#include "platform/printer_settings.h"

namespace zv {

namespace {

constexpr int SetupLibraryHandle = 0x2000;
constexpr int FileNotFound = 2;
constexpr char DriverExtension[] = ".drv";

struct Destination {
    std::string device, driver, port;
};

std::string Option(const CupsLibrary &cups, const cups_dest_t *dest, const char *name)
{
    const char *value = cups.GetOption(name, dest->num_options, dest->options);
    return value ? std::string(value) : std::string();
}

// The three parts of a destination's entry:
// - device: the destination's name as the print system and Qt know it (the
//   queue name, with "/instance" for an instance);
// - driver: the queue's make-and-model (printer-make-and-model, for example
//   "Local Raw Printer" or "HP LaserJet 4250 Postscript") with its spaces,
//   cut at its first comma, after which some drivers add their own name and
//   version; a comma would split the entry in the wrong place;
// - port: the queue's device URI (device-uri, for example "usb://HP/..." or
//   "file:/dev/null"), or, where the print system does not tell it, the
//   queue's own address (printer-uri-supported). The port is the last part,
//   so a comma in it does no harm.
bool LookUp(const QString &name, Destination &out)
{
    const CupsLibrary *cups = Cups();
    if (name.isEmpty() || !cups)
        return false;
    const QByteArray full = name.toLocal8Bit();
    const int slash = full.indexOf('/');
    const QByteArray queue = slash < 0 ? full : full.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : full.mid(slash + 1);
    cups_dest_t *dest = cups->GetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return false;
    out.device = full.toStdString();
    out.driver = Option(*cups, dest, "printer-make-and-model");
    if (const size_t comma = out.driver.find(','); comma != std::string::npos)
        out.driver.resize(comma);
    out.port = Option(*cups, dest, "device-uri");
    if (out.port.empty())
        out.port = Option(*cups, dest, "printer-uri-supported");
    cups->FreeDests(1, dest);
    return true;
}

bool RealDialogStep(QWidget *owner, QPrinter &printer, const QString &device, const QString &, const QString &port)
{
    QPageSetupDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("%1 on %2").arg(device, port));
    return dialog.exec() == QDialog::Accepted;
}

SetupDialogStep &DialogStep()
{
    static SetupDialogStep step;
    return step;
}

} // namespace

std::string GetProfileString(const std::string &section, const std::string &key, const std::string &defaultText,
                             int size)
{
    std::string value = defaultText;
    const QString s = QString::fromStdString(section), k = QString::fromStdString(key);
    if (s.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0
        && k.compare(QLatin1String("device"), Qt::CaseInsensitive) == 0) {
        Destination dest;
        if (LookUp(DefaultPrinterName(), dest))
            value = dest.device + "," + dest.driver + "," + dest.port;
    }
    if (size <= 0)
        return std::string();
    if (value.size() > static_cast<size_t>(size - 1))
        value.resize(static_cast<size_t>(size - 1));
    return value;
}

int LoadLibrary(const std::string &name)
{
    if (QString::fromStdString(name).compare(QLatin1String("PSETUP.DLL"), Qt::CaseInsensitive) != 0)
        return FileNotFound;
    return SetupLibraryHandle;
}

void FreeLibrary(int)
{
    // The built-in library holds nothing that needs releasing.
}

int16_t DoPrinterSetup(QWidget *owner, const std::string &device, const std::string &driverFile,
                       const std::string &port)
{
    const QString name = QString::fromStdString(device);
    Destination dest;
    if (QPrinterInfo::printerInfo(name).isNull() || !LookUp(name, dest))
        return 0;
    // The driver named must be the destination's own, as a driver file must
    // exist for its dialog to be shown.
    if (driverFile != dest.driver + DriverExtension)
        return 0;

    QPrinter printer(QPrinter::HighResolution);
    UseKeptSettings(printer, name);
    const SetupDialogStep &step = DialogStep() ? DialogStep() : SetupDialogStep(RealDialogStep);
    if (step(owner, printer, name, QString::fromStdString(driverFile), QString::fromStdString(port)))
        KeepSettings(printer);
    return -1;
}

void SetSetupDialogStep(SetupDialogStep step)
{
    DialogStep() = std::move(step);
}

} // namespace zv
