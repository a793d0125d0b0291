/*
 * Checks how LeerIni takes one value out of an INI file on disk. A test writes the file in a
 * temporary folder, asks for a section and key, and compares the text that comes back. The table
 * covers case, blanks, quotes, comments and repeated keys; two further tests cover a missing file
 * and the length limit.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "program/shell/actualizacion/LectorIni.h"

namespace {

TEST(LeerIni, ReadsAsWindowsReadsProfileFiles) {
  const struct {
    // Raw bytes, not text: the last case holds \xf3 and \x80, which are ó and € in Windows-1252
    // and must come back as those characters.
    QByteArray contenido;
    const char* seccion;
    const char* clave;
    // A key with nothing after the sign gives an empty text, whereas a missing section or key
    // gives one blank, so the two can be told apart.
    QString esperado;
  } casos[] = {
      {"[informacion]\r\ncurrentversion=1.2.3\r\n", "informacion", "currentversion", "1.2.3"},
      {"[INFORMACION]\nCurrentVersion =  1.2.3  \n", "informacion", "currentversion", "1.2.3"},
      {"[ informacion ]\ncurrentversion=1\n", "Informacion", "CURRENTVERSION", "1"},
      {"[informacion]\ndescripcion=\"entre comillas\"\n", "informacion", "descripcion",
       "entre comillas"},
      {"[informacion]\ndescripcion='simples'\n", "informacion", "descripcion", "simples"},
      {"[informacion]\ndescripcion=\"sin cerrar\n", "informacion", "descripcion", "\"sin cerrar"},
      {"[informacion]\ndescripcion=a=b\n", "informacion", "descripcion", "a=b"},
      {"[informacion]\ndescripcion=\n", "informacion", "descripcion", ""},
      {"[informacion]\n;currentversion=9.9.9\ncurrentversion=1.0.0\n", "informacion",
       "currentversion", "1.0.0"},
      {"[informacion]\na=1\na=2\n", "informacion", "a", "1"},
      {"[otra]\ncurrentversion=1\n[informacion]\nx=1\n", "informacion", "currentversion", " "},
      {"[informacion]\nx=1\n", "informacion", "currentversion", " "},
      {"currentversion=1.2.3\n", "informacion", "currentversion", " "},
      {"", "informacion", "currentversion", " "},
      {"[informacion]\ndescripcion=versi\xf3n \x80\n", "informacion", "descripcion", "versión €"},
  };
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("version.ini"));
  for (const auto& caso : casos) {
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(caso.contenido);
    // Closing flushes the buffered bytes, so LeerIni finds the whole case on disk.
    archivo.close();
    EXPECT_EQ(LeerIni(QString::fromLatin1(caso.seccion), QString::fromLatin1(caso.clave), ruta),
              caso.esperado)
        << caso.contenido.toStdString();
  }
}

TEST(LeerIni, AMissingFileReadsAsABlank) {
  QTemporaryDir dir;
  EXPECT_EQ(LeerIni(QStringLiteral("informacion"), QStringLiteral("currentversion"),
                    dir.filePath(QStringLiteral("no-existe.ini"))),
            QStringLiteral(" "));
}

TEST(LeerIni, AValueIsCutAtTheBufferOf1024Characters) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("version.ini"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  // Of the 1500 characters written 1023 come back: the buffer of 1024 keeps one place for the
  // terminating null.
  archivo.write("[informacion]\ndescripcion=" + QByteArray(1500, 'x') + "\n");
  archivo.close();
  EXPECT_EQ(LeerIni(QStringLiteral("informacion"), QStringLiteral("descripcion"), ruta),
            QString(1023, u'x'));
}

}  // namespace
