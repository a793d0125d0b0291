/*
 * Checks the error file a run leaves, from the framing of a single line up to whole files compared
 * byte for byte. The faults are built as a small two-row array, handed to ArchivoErrores with the
 * number of the faulty line, and read back from ErrImp718.txt in a temporary folder. Cerrar must
 * come before the reading, because until then the folder still holds the former file.
 */
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/resources/TablaCadenas.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

using Kendrum::Matriz;

// A fault array with one column per (code, value).
Matriz Fallos(std::initializer_list<std::pair<int16_t, const char*>> fallos) {
  // The bounds are inclusive: row 0 takes the codes and row 1 the values, so two faults give
  // columns 0 to 1.
  Matriz m = Matriz::Tabla(0, 1, 0, int(fallos.size()) - 1);
  int k = 0;
  for (const auto& [codigo, valor] : fallos) {
    m(0, k) = codigo;
    // The column moves on only here, once both rows of the fault are filled.
    m(1, k++) = QString::fromLatin1(valor);
  }
  return m;
}

// Windows-1252 bytes of a text written here in UTF-8.
QByteArray Cp1252(const char* utf8) { return QString::fromUtf8(utf8).toLatin1(); }

TEST(LineaError, FramesTheValueAndMessageWithSpanishLabels) {
  EXPECT_EQ(LineaError(kCastellano, 12, "", "9XY", "Registro desconocido"),
            QString::fromUtf8("Linea  --- 12 --- \" valor = \"9XY\" - Descripción = "
                              "\"Registro desconocido\""));
  // Only the label of the line number changes with the language; "valor" and "Descripción" stay in
  // Spanish, and an empty value keeps its quotes.
  EXPECT_EQ(LineaError(kEuskera, 3, "", "", "Erregistro ezezaguna"),
            QString::fromUtf8("Lerroa --- 3 --- \" valor = \"\" - Descripción = "
                              "\"Erregistro ezezaguna\""));
}

TEST(ArchivoErrores, WritesOneLinePerFaultByteForByte) {
  QTemporaryDir carpeta;
  {
    ArchivoErrores archivo(carpeta.path(), false, kCastellano, "12345678Z");
    // Both faults of one call carry the same line number, 4, and keep the order of their columns.
    archivo.EscribirErrores(Fallos({{30, "9"}, {67, ""}}), 4);
    // Message 8 names the NIF given to the constructor, since its own value is empty.
    archivo.EscribirErrores(Fallos({{10, "1999"}, {8, ""}}), 7);
    archivo.Cerrar();
  }
  EXPECT_EQ(Prueba::LeerBytes(carpeta.filePath("ErrImp718.txt")),
            Cp1252("Linea  --- 4 --- \" valor = \"9\" - Descripción = \"Registro desconocido\"\r\n"
                   "Linea  --- 4 --- \" valor = \"\" - Descripción = "
                   "\"la longitud del registro debe ser 500\"\r\n"
                   "Linea  --- 7 --- \" valor = \"1999\" - Descripción = "
                   "\"El ejercicio no se encuentra dentro del rango permitido 2009 - 2017\"\r\n"
                   "Linea  --- 7 --- \" valor = \"\" - Descripción = "
                   "\"Ya existe un declarante con el NIF 12345678Z\"\r\n"));
}

TEST(ArchivoErrores, AConvertedFileExplainsItsNumberingOnceAheadOfTheFaults) {
  for (int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    QTemporaryDir carpeta;
    {
      ArchivoErrores archivo(carpeta.path(), true, idioma, "");
      archivo.EscribirErrores(Fallos({{30, "9"}}), 1);
      archivo.EscribirErrores(Fallos({{30, "8"}}), 2);
      archivo.Cerrar();
    }
    // The explanation is a line with one blank, texts 401 to 405, 150 asterisks and an empty line.
    // Two calls follow, yet it is expected once.
    QByteArray esperado = " \r\n";
    for (int id = 401; id <= 405; ++id)
      esperado += TablaCadenas::Texto(idioma + id).toLatin1() + "\r\n";
    esperado += QByteArray(150, '*') + "\r\n\r\n";
    // Fault code 30 is not itself the text's number: its message is text 413 of the language's
    // block.
    const QString mensaje = TablaCadenas::Texto(idioma + 413);
    esperado += LineaError(idioma, 1, "", "9", mensaje).toLatin1() + "\r\n";
    esperado += LineaError(idioma, 2, "", "8", mensaje).toLatin1() + "\r\n";
    EXPECT_EQ(Prueba::LeerBytes(carpeta.filePath("ErrImp718.txt")), esperado);
  }
}

TEST(ArchivoErrores, StartsEmptyAndReplacesTheFormerFileOnlyWhenClosed) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("ErrImp718.txt");
  Prueba::EscribirArchivo(ruta, {"anterior"});
  {
    ArchivoErrores archivo(carpeta.path(), false, kCastellano, "");
    archivo.EscribirErrores(Fallos({{30, "9"}}), 1);
    EXPECT_EQ(Prueba::LeerBytes(ruta), "anterior\r\n");
    archivo.Cerrar();
  }
  EXPECT_TRUE(Prueba::LeerBytes(ruta).startsWith("Linea  --- 1 "));
  {
    // A run without faults still replaces the former file, here with an empty one.
    ArchivoErrores vacio(carpeta.path(), false, kCastellano, "");
    vacio.Cerrar();
  }
  EXPECT_EQ(Prueba::LeerBytes(ruta), "");
}

TEST(ArchivoErrores, AFolderThatCannotBeWrittenIsNamed) {
  QTemporaryDir carpeta;
  const QString sinCarpeta = carpeta.filePath("falta");
  try {
    // The fault has to come from the constructor, the only call in the block, so a run learns of
    // it before it has any fault to write.
    ArchivoErrores archivo(sinCarpeta, false, kCastellano, "");
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().contains(QDir::toNativeSeparators(sinCarpeta))) << f.what();
  }
}

}  // namespace
