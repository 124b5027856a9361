/*
 * Names a folder private to this user in XDG_RUNTIME_DIR, making it if need be, unless the
 * variable is already filled.
 */
#include "platform/qt/startup/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace {

constexpr mode_t PrivateFolder = 0700;

// Qt's own choice: "runtime-" and the user's name in the temporary folder.
QByteArray FallbackFolder() {
  const passwd* user = getpwuid(geteuid());
  const QByteArray name =
      user != nullptr ? QByteArray(user->pw_name) : QByteArray::number(geteuid());
  return QFile::encodeName(QDir::tempPath()) + "/runtime-" + name;
}

// lstat does not follow links, so a symbolic link is refused even if it leads to a proper folder.
bool IsPrivateFolder(const QByteArray& path) {
  struct stat status {};
  return lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 0777) == PrivateFolder;
}

}  // namespace

void ProvideRuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const QByteArray folder = FallbackFolder();
  // The result is not needed: mkdir also fails where the folder exists already, and the check
  // below decides.
  mkdir(folder.constData(), PrivateFolder);
  if (IsPrivateFolder(folder)) qputenv("XDG_RUNTIME_DIR", folder);
}
