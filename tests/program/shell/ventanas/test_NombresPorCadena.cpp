// Every window the program opens by name is registered under that name. A
// scan of the program's sources finds every name passed to the calls that
// open or switch windows, so that a renamed window, or a new name that no
// window registers, fails here and not in the user's hands.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "program/shell/ventanas/RegistroVentanas.h"

namespace {

// The names wrapped as QStringLiteral("...") or QLatin1String("...") in the
// first argument of a call that opens or switches a window; a call whose
// first argument is no such literal names nothing here.
QSet<QString> Ventanas(const QString& texto) {
  static const QRegularExpression llamada(
      QStringLiteral("\\b(?:MostrarVentana|Cambiar|Entregar|RegistroVentanas::Crear)"
                     "\\(\\s*Q(?:StringLiteral|Latin1String)\\(\\s*\"([^\"]*)\"\\s*\\)"));
  QSet<QString> nombres;
  for (const QRegularExpressionMatch& m : llamada.globalMatch(texto)) nombres << m.captured(1);
  return nombres;
}

QSet<QString> VentanasDelPrograma() {
  const QString raiz = QStringLiteral(M718_SOURCE_DIR "/program/");
  QSet<QString> nombres;
  QDirIterator it(raiz, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile archivo(it.next());
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << archivo.fileName().toStdString();
    nombres += Ventanas(QString::fromUtf8(archivo.readAll()));
  }
  return nombres;
}

TEST(NombresPorCadena, TheScanFindsTheNameOfEveryKindOfCall) {
  const QSet<QString> nombres = Ventanas(QStringLiteral(R"(
      MostrarVentana(QStringLiteral("frmUno_718"));
      Cambiar( QLatin1String("frmDos_718") );
      Entregar(QStringLiteral("frmTres_718"));
      RegistroVentanas::Crear(QStringLiteral("frmCuatro_718"), padre);
      Entregar(nombre);
      Entregar(control, std::move(tecla));
  )"));
  EXPECT_EQ(nombres,
            (QSet<QString>{QStringLiteral("frmUno_718"), QStringLiteral("frmDos_718"),
                           QStringLiteral("frmTres_718"), QStringLiteral("frmCuatro_718")}));
}

TEST(NombresPorCadena, EveryWindowNamedInTheCodeIsRegistered) {
  const QSet<QString> nombres = VentanasDelPrograma();
  EXPECT_GE(nombres.size(), 5);
  for (const QString& ventana : nombres)
    EXPECT_TRUE(RegistroVentanas::Existe(ventana)) << ventana.toStdString();
}

}  // namespace
