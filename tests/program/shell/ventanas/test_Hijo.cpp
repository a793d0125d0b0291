// A control looked up by name that the window lacks is a named fault, never
// a null pointer: the helper itself, the captions of a layout table whose
// control was renamed, and a scan of the program for a lookup by name whose
// result is used unchecked.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

// A window with a box inside a frame and a button.
struct Ventana : QWidget {
  Ventana() {
    setObjectName(QStringLiteral("frmPrueba_718"));
    marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("fraDatos"));
    caja = new QLineEdit(marco);
    caja->setObjectName(QStringLiteral("txtNIF"));
    boton = new QPushButton(this);
    boton->setObjectName(QStringLiteral("cmdAceptar"));
  }
  QGroupBox* marco;
  QLineEdit* caja;
  QPushButton* boton;
};

TEST(Hijo, FindsTheControlOfItsKindAtAnyDepth) {
  Ventana ventana;
  EXPECT_EQ(Hijo<QLineEdit>(&ventana, "txtNIF"), ventana.caja);
  EXPECT_EQ(Hijo<QWidget>(&ventana, QStringLiteral("txtNIF")), ventana.caja);
  EXPECT_EQ(Hijo<QPushButton>(&ventana, "cmdAceptar"), ventana.boton);
}

TEST(Hijo, AMissingControlIsFault730NamingItsKindAndTheWindow) {
  const struct {
    const char* que;
    std::function<void(const QWidget*)> buscar;
    const char* nombre;
    const char* clase;
  } casos[] = {
      {"a name no control bears", [](const QWidget* v) { Hijo<QLineEdit>(v, "txtNombre"); },
       "txtNombre", "QLineEdit"},
      {"a control of another kind", [](const QWidget* v) { Hijo<QPushButton>(v, "txtNIF"); },
       "txtNIF", "QPushButton"},
      {"a name of another case", [](const QWidget* v) { Hijo<QLineEdit>(v, "txtnif"); }, "txtnif",
       "QLineEdit"},
  };
  for (const auto& c : casos) {
    Ventana ventana;
    try {
      c.buscar(&ventana);
      ADD_FAILURE() << c.que;
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), FalloControlNoEncontrado) << c.que;
      EXPECT_EQ(f.Numero(), 730) << c.que;
      EXPECT_EQ(f.Origen(), kOrigenVertalo) << c.que;
      EXPECT_EQ(f.Descripcion(), QStringLiteral("No se encuentra el control '%1' (%2) en "
                                                "'frmPrueba_718'")
                                     .arg(QLatin1String(c.nombre), QLatin1String(c.clase)))
          << c.que;
    }
  }
}

TEST(Hijo, AWindowWithoutANameIsNamedByItsClass) {
  QGroupBox ventana;
  try {
    Hijo<QLineEdit>(&ventana, "txtNIF");
    ADD_FAILURE();
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().endsWith(QStringLiteral("en 'QGroupBox'")))
        << f.Descripcion().toStdString();
  }
}

TEST(Hijo, TheCaptionsOfARenamedControlAreTheFaultNamingIt) {
  IdiomaPrueba idioma(kCastellano);
  using Disposicion::Tipo;
  constexpr Disposicion::Control kTabla[] = {
      {"lblNIF", Tipo::Etiqueta, 120, 120, 1500, 255, 136},
      {"cmdAceptar", Tipo::Boton, 120, 500, 1350, 420, 106},
  };
  QWidget ventana;
  ventana.setObjectName(QStringLiteral("frmPrueba_718"));
  Disposicion::Crear(&ventana, kTabla);
  Hijo<QPushButton>(&ventana, "cmdAceptar")->setObjectName(QStringLiteral("cmdVale"));
  try {
    Disposicion::PonerRotulos(&ventana, kTabla);
    ADD_FAILURE();
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), 730);
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("'cmdAceptar'")))
        << f.Descripcion().toStdString();
  }
}

// Each lookup of a control by name in `texto` whose result is used at once
// (`findChild<T*>(name)->...`), by its line number.
QList<int> UsosSinComprobar(const QString& texto) {
  static const QString kBuscar = QStringLiteral("findChild<");
  QList<int> lineas;
  for (qsizetype i = texto.indexOf(kBuscar); i >= 0; i = texto.indexOf(kBuscar, i + 1)) {
    qsizetype j = texto.indexOf(u'(', i);
    if (j < 0) break;
    const qsizetype inicio = j + 1;
    for (int nivel = 1; nivel > 0 && ++j < texto.size();) {
      if (texto[j] == u'(') ++nivel;
      if (texto[j] == u')') --nivel;
    }
    const bool conNombre = !texto.mid(inicio, j - inicio).trimmed().isEmpty();
    if (conNombre && texto.mid(j + 1).trimmed().startsWith(QStringLiteral("->")))
      lineas << static_cast<int>(texto.left(i).count(u'\n') + 1);
  }
  return lineas;
}

TEST(Hijo, TheScanFindsALookupUsedAtOnceOverLines) {
  EXPECT_EQ(UsosSinComprobar(QStringLiteral("a = findChild<QLabel*>(QStringLiteral(\"x\"))\n"
                                            "    ->text();\n"
                                            "if (auto* b = findChild<QLabel*>(nombre)) b->hide();\n"
                                            "findChild<QLabel*>()->hide();\n"
                                            "w->findChild<QLabel*>(QLatin1String(n))->hide();\n")),
            (QList<int>{1, 5}));
}

// The program's sources, by path.
QList<std::pair<QString, QString>> FuentesDelPrograma() {
  QList<std::pair<QString, QString>> fuentes;
  QDirIterator it(QStringLiteral(M718_SOURCE_DIR "/program/"), {"*.cpp", "*.h"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile archivo(it.next());
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << archivo.fileName().toStdString();
    fuentes.emplace_back(archivo.fileName(), QString::fromUtf8(archivo.readAll()));
  }
  return fuentes;
}

TEST(Hijo, NoWindowUsesAControlLookedUpByNameUnchecked) {
  const auto fuentes = FuentesDelPrograma();
  EXPECT_GT(fuentes.size(), 100);
  for (const auto& [ruta, texto] : fuentes)
    for (int linea : UsosSinComprobar(texto)) ADD_FAILURE() << ruta.toStdString() << ":" << linea;
}

// The lookups of a control by a whole literal name, as Hijo<T>(ventana,
// "name") or Hijo<T>(ventana, QStringLiteral("name")).
const QRegularExpression& LlamadaConNombre() {
  static const QRegularExpression llamada(
      QStringLiteral(R"re(\bHijo<[\w:]+>\(\s*[^,()]+(?:\(\))?,\s*)re"
                     R"re((?:"(\w+)"|QStringLiteral\(\s*"(\w+)"\s*\))\s*\))re"));
  return llamada;
}

TEST(Hijo, TheScanFindsTheWholeNamesLookedUp) {
  QStringList nombres;
  for (const auto& m : LlamadaConNombre().globalMatch(QStringLiteral(R"(
      Hijo<QLabel>(this, "lblUno")->hide();
      x_ = Hijo<CajaNum>(
          this, QStringLiteral("cnuDos"));
      Hijo<QAction>(Ventana(), "mnuTres");
      Hijo<CajaTexto>(this, QStringLiteral("txt") + campo);
      Hijo<QWidget>(this, nombre);
  )")))
    nombres << m.captured(1) + m.captured(2);
  EXPECT_EQ(nombres, (QStringList{"lblUno", "cnuDos", "mnuTres"}));
}

// The window a source file belongs to: its name up to "_718", or up to its
// first "_" ("ctrDpfe_Listas.cpp" and "ctrDpfe.h" are ctrDpfe's).
QString VentanaDelArchivo(const QString& ruta) {
  const QString archivo = QFileInfo(ruta).completeBaseName();
  const qsizetype fin = archivo.indexOf(QStringLiteral("_718"));
  return fin >= 0 ? archivo.left(fin + 4) : archivo.section(u'_', 0, 0);
}

TEST(Hijo, EachSourceFileBelongsToItsWindow) {
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/frmDeclaraciones_718_Resultados.cpp")),
            QStringLiteral("frmDeclaraciones_718"));
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/frmDeclaraciones_718.h")),
            QStringLiteral("frmDeclaraciones_718"));
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/ctrDpfe_Listas.cpp")), QStringLiteral("ctrDpfe"));
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/Ayuda.cpp")), QStringLiteral("Ayuda"));
}

// A control renamed where it is made, but not where it is looked up, fails
// here rather than when its window opens: each name a window looks up is
// also written, outside the lookups, in that window's own sources (its
// layout row, its setObjectName).
TEST(Hijo, EveryNameAWindowLooksUpIsWhereItMakesTheControl) {
  QHash<QString, QString> ventanas;
  for (const auto& [ruta, texto] : FuentesDelPrograma()) ventanas[VentanaDelArchivo(ruta)] += texto;
  int nombres = 0;
  for (auto v = ventanas.cbegin(); v != ventanas.cend(); ++v) {
    QString resto = v.value();
    QStringList buscados;
    for (const auto& m : LlamadaConNombre().globalMatch(v.value())) {
      buscados << m.captured(1) + m.captured(2);
      resto.replace(m.captured(0), QString());
    }
    nombres += static_cast<int>(buscados.size());
    for (const QString& nombre : buscados)
      EXPECT_TRUE(resto.contains(u'"' + nombre + u'"'))
          << v.key().toStdString() << ": " << nombre.toStdString();
  }
  EXPECT_GT(nombres, 40);
}

}  // namespace
