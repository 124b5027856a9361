#pragma once
// Conversions between the program's code page 1252 texts and Qt's Unicode.

#include <QList>
#include <QString>
#include <string>
#include <string_view>

QString FromCp1252(std::string_view text);
// Characters that code page 1252 cannot hold become '?'.
std::string ToCp1252(const QString& text);
