#pragma once
// The program's texts are single-byte code page 1252; Qt's are Unicode.

#include <QList>
#include <QString>
#include <string>
#include <string_view>

QString FromCp1252(std::string_view text);
// Characters that code page 1252 cannot hold become '?'.
std::string ToCp1252(const QString& text);
// The Unicode character of one code page 1252 byte.
char16_t Cp1252ToUnicode(unsigned char byte);
