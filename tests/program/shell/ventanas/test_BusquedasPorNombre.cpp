// Every control a window looks up by a name written in the code is one that
// window makes, every lookup by name goes through Hijo (fault 730 when the
// control is missing), and no property is read or written by its name: a
// reading of the program's sources (BusquedasPorNombre.h), first tried on
// small sources that show each form it knows.
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/program/shell/ventanas/BusquedasPorNombre.h"

namespace {

using Busquedas::Busqueda;
using Busquedas::Fuente;
using Busquedas::Programa;

using Archivos = std::initializer_list<std::pair<const char*, const char*>>;

// Turns pairs of path and text written inside a test into sources, kept in the order given, and
// builds a Programa from them. The paths are made up. Their file names still matter, because the
// window a name is charged to is worked out from them.
Programa Leer(Archivos archivos) {
  QList<Fuente> fuentes;
  for (const auto& [ruta, texto] : archivos)
    fuentes << Fuente{QString::fromLatin1(ruta), QString::fromUtf8(texto)};
  return Programa(fuentes);
}

// "window:name", sorted, each once.
std::vector<std::string> Nombres(const QList<Busqueda>& busquedas) {
  // Two lookups of one name in the same window give equal strings here, whatever place each was
  // found at, since donde is left out. The same name in two windows stays as two entries, because
  // the window is part of the string.
  std::vector<std::string> nombres;
  for (const Busqueda& b : busquedas)
    nombres.push_back((b.ventana + u':' + b.nombre).toStdString());
  // The sort has to come before std::unique, which drops a duplicate only when it stands next to
  // its equal. The order is also what the expected lists are written in and what the binary search
  // in the last test relies on.
  std::sort(nombres.begin(), nombres.end());
  nombres.erase(std::unique(nombres.begin(), nombres.end()), nombres.end());
  return nombres;
}

// Keeps the order and any duplicates of the list, unlike Nombres. A caller whose list has no fixed
// order has to sort it before comparing.
std::vector<std::string> Texto(const QStringList& lista) {
  std::vector<std::string> textos;
  for (const QString& t : lista) textos.push_back(t.toStdString());
  return textos;
}

// Reads every .cpp and .h under program/, subfolders included. The tests' own folder lies outside
// it, so the deliberately wrong samples in this file are not taken for the program's code.
QList<Fuente> FuentesDelPrograma() {
  QList<Fuente> fuentes;
  // M718_SOURCE_DIR has to be defined as a string literal, since it is joined to "/program/" when
  // the code is compiled.
  QDirIterator it(QStringLiteral(M718_SOURCE_DIR "/program/"), {"*.cpp", "*.h"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile archivo(it.next());
    // An ASSERT cannot be used here because it returns without a value. After a failed open the
    // loop goes on: the running test is marked as failed and the file enters the list with empty
    // text.
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << archivo.fileName().toStdString();
    fuentes << Fuente{archivo.fileName(), QString::fromUtf8(archivo.readAll())};
  }
  return fuentes;
}

// The sources are read and scanned at the first call, and the result is shared by the tests on the
// real program. A file that cannot be opened is therefore reported in whichever of them runs
// first.
const Programa& ElPrograma() {
  static const Programa programa(FuentesDelPrograma());
  return programa;
}

// The folder and the extension are dropped, then a suffix naming one part of a window's code.
// "_718" belongs to the window's name and stays: frmDeclaraciones_718_Resultados gives
// frmDeclaraciones_718, while ctrDpfe_Listas gives ctrDpfe. This lets a name made in one part and
// looked up in another count for the same window.
TEST(BusquedasPorNombre, EachSourceFileBelongsToItsWindow) {
  using Busquedas::VentanaDelArchivo;
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/frmDeclaraciones_718_Resultados.cpp")),
            QStringLiteral("frmDeclaraciones_718"));
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/frmDeclaraciones_718.h")),
            QStringLiteral("frmDeclaraciones_718"));
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/ctrDpfe_Listas.cpp")), QStringLiteral("ctrDpfe"));
  EXPECT_EQ(VentanaDelArchivo(QStringLiteral("/p/Ayuda.cpp")), QStringLiteral("Ayuda"));
}

// Each form of a lookup by a written name, and where its name is checked.
TEST(BusquedasPorNombre, TheScanFindsEveryFormOfALookupByAWrittenName) {
  // The samples are linked through calls, so a name may be written far from its lookup.
  // "txtVinculo" stands in a table in Campos.h, passes through Mostrar and Caja, and reaches Hijo
  // with the window that frmUno_718 handed over as this. "lblFila" goes through a struct field and
  // then a local QString. A change to one sample can therefore alter what is found for another.
  const Programa p = Leer({
      {"/p/frmUno_718.cpp", R"src(
        constexpr const char* kCajas[] = {"txtTabla1", "txtTabla2"};
        struct Fila { const char* nombre; int id; };
        constexpr Fila kFilas[] = {{"lblFila", 1}};
        frmUno_718::frmUno_718() {
          Hijo<QLabel>(this, "lblDirecto")->hide();  // "lblComentario"
          x_ = Hijo<CajaNum>(
              this, QStringLiteral("cnuEnDosLineas"));
          y_ = findChild<QLabel*>(QLatin1String("lblFind"));
          Hijo<CajaTexto>(this, QStringLiteral("txt") + campo);
          const auto caja = [this](const char* nombre) { return Hijo<QLineEdit>(this, nombre); };
          caja("txtLambda");
          for (const char* n : {"txtLista1", "txtLista2"}) Hijo<QWidget>(this, n)->show();
          for (const char* n : kCajas) MostrarSoloLectura(caja(n));
          for (const Fila& f : kFilas) {
            const QString nombre = QString::fromLatin1(f.nombre);
            Hijo<QLabel>(this, nombre)->setText(Texto(f.id));
          }
          Vinculo::Mostrar(Campos::kCampos, modelo, this);
          Rellenar(this);
          Control({"fraUno", "fraDos"}, false);
        }
        void frmUno_718::Control(std::initializer_list<const char*> nombres, bool ver) {
          for (const char* nombre : nombres) Hijo<QWidget>(this, nombre)->setVisible(ver);
        }
      )src"},
      {"/p/Campos.h", R"src(
        namespace Campos {
        inline constexpr Vinculo::Campo<M> kCampos[] = {
            {"txtVinculo", Vinculo::Texto<M>{&M::a}},
        };
        }
      )src"},
      {"/p/Vinculo.h", R"src(
        template <class M, std::size_t N>
        void Mostrar(const Campo<M> (&tabla)[N], const M& modelo, const QWidget* editor) {
          for (const Campo<M>& c : tabla) QWidget* caja = Detalle::Caja(editor, c.caja);
        }
      )src"},
      {"/p/Vinculo.cpp", R"src(
        QWidget* Caja(const QWidget* editor, const char* nombre) {
          return Hijo<QWidget>(editor, nombre);
        }
      )src"},
      {"/p/Rellenar.cpp", R"src(
        void Rellenar(QWidget* ventana) {
          const auto poner = [ventana](const char* caja, const QString& texto) {
            Hijo<QLineEdit>(ventana, caja)->setText(texto);
          };
          poner("txtRellenado", QString());
        }
      )src"},
      {"/p/frmDos_718.cpp", R"src(frmDos_718::frmDos_718() { Rellenar(this); })src"},
      {"/p/Menus.cpp", R"src(
        QAction* Menus::Elemento(const QString& nombre) const {
          return Hijo<QAction>(ventana_, nombre);
        }
      )src"},
      {"/p/Estado_Menu.cpp", R"src(
        void Estado() { menus->Elemento(QStringLiteral("mnuDesdeFuera"))->setEnabled(true); }
      )src"},
  });
  // The lookup in Rellenar counts once for each window that passes itself, so "txtRellenado"
  // appears under both frmUno_718 and frmDos_718. "mnuDesdeFuera" is charged to Menus, whose
  // ventana_ is searched, and not to the caller in Estado_Menu.cpp. Two strings are left out on
  // purpose: "lblComentario", which is in a comment, and "txt" + campo, whose full name is known
  // only at run time. Capitals sort before small letters, hence Menus first.
  EXPECT_EQ(Nombres(p.Buscados()),
            (std::vector<std::string>{
                "Menus:mnuDesdeFuera", "frmDos_718:txtRellenado", "frmUno_718:cnuEnDosLineas",
                "frmUno_718:fraDos", "frmUno_718:fraUno", "frmUno_718:lblDirecto",
                "frmUno_718:lblFila", "frmUno_718:lblFind", "frmUno_718:txtLambda",
                "frmUno_718:txtLista1", "frmUno_718:txtLista2", "frmUno_718:txtRellenado",
                "frmUno_718:txtTabla1", "frmUno_718:txtTabla2", "frmUno_718:txtVinculo"}));
}

// The counterpart of the previous test: names given to controls, through table rows, a macro,
// setObjectName and a local helper that receives the name.
TEST(BusquedasPorNombre, TheScanFindsWhatAWindowMakes) {
  // FILA has to be expanded to see its names. FILA("lblMacro", "Exp") gives a row for "lblMacro"
  // and another whose adjacent literals "cnuTotal" "Exp" join into "cnuTotalExp". In the "txtFila"
  // row the last string, "fraMarco", names the container, so it must not be counted as a control
  // made. "tlb_" + clave has no complete written name and is not expected either.
  const Programa p = Leer({{"/p/frmUno_718.cpp", R"src(
    #define FILA(nombre, sufijo) \
      {nombre, Tipo::Etiqueta, 0, 0, 1, 1},  \
      {"cnuTotal" sufijo, Tipo::Numero, 0, 0, 1, 1}
    constexpr Disposicion::Control kControles[] = {
        {"lblFila", Tipo::Etiqueta, 0, 0, 1, 1, 136},
        {"txtFila", Disposicion::Tipo::Texto, 0, 0, 1, 1, 0, 9, "fraMarco"},
        FILA("lblMacro", "Exp"),
    };
    frmUno_718::frmUno_718() {
      visor->setObjectName(QStringLiteral("txtNombrado"));
      const auto etiqueta = [this](const char* nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
      };
      etiqueta("lblHecha");
      for (const char* n : {"lblBucle1", "lblBucle2"}) etiqueta(n);
      tlb_->setObjectName(QStringLiteral("tlb_") + clave);
    }
  )src"}});
  // The comparison below goes by position, so the names are sorted first. If the scan recorded
  // nothing for this window, value() gives an empty set and the comparison fails.
  QStringList hechos = p.Hechos().value(QStringLiteral("frmUno_718")).values();
  hechos.sort();
  EXPECT_EQ(Texto(hechos),
            (std::vector<std::string>{"cnuTotalExp", "lblBucle1", "lblBucle2", "lblFila",
                                      "lblHecha", "lblMacro", "txtFila", "txtNombrado"}));
}

// The faults the scan exists for: a name looked up that its window does not
// make, whichever form writes it (the two first are forms the program had).
TEST(BusquedasPorNombre, ANameItsWindowDoesNotMakeIsFound) {
  // Each sample mixes names that are made with names that are not, so reporting too much fails as
  // surely as reporting too little. "mnuConInd" is made through NuevoElemento and must stay out of
  // the result. The toolbar names are built from "tlb_" and a field, so no written name matches
  // "tlb_Ayuda".
  const Programa p = Leer({
      {"/p/Menus.cpp", R"src(
        void Menus::Crear() {
          NuevoElemento(ayuda, "mnuConInd");
          for (const Boton& b : kBotones) accion->setObjectName(QStringLiteral("tlb_") + b.clave);
        }
        QAction* Menus::NuevoElemento(QMenu* menu, const char* nombre) {
          QAction* elemento = menu->addAction(QString());
          elemento->setObjectName(QString::fromLatin1(nombre));
          return elemento;
        }
        void HabilitarAyuda() {
          for (const char* nombre : {"mnuConInd", "tlb_Ayuda"})
            if (auto* e = principal->findChild<QAction*>(QString::fromLatin1(nombre)))
              e->setEnabled(true);
        }
      )src"},
      {"/p/Teclas.cpp", R"src(
        void Teclas::Escape() { BotonDeSalida(ventana_)->click(); }
        QAbstractButton* BotonDeSalida(QWidget* ventana) {
          for (const char* nombre : {"cmdCancelar", "cmdCerrar"})
            for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>(QLatin1String(nombre)))
              return b;
          return nullptr;
        }
      )src"},
      {"/p/frmUno_718.cpp", R"src(
        constexpr Disposicion::Control kControles[] = {{"txtNIF", Tipo::Texto, 0, 0, 1, 1}};
        constexpr Vinculo::Campo<M> kCampos[] = {
            {"txtNIF", Vinculo::Texto<M>{&M::nif}},
            {"txtNif", Vinculo::Texto<M>{&M::otro}},
        };
        void frmUno_718::Mostrar() { Vinculo::Mostrar(kCampos, modelo, this); Rellenar(this); }
      )src"},
      {"/p/frmDos_718.cpp", R"src(
        constexpr Disposicion::Control kControles[] = {{"txtCodInt", Tipo::Texto, 0, 0, 1, 1}};
        frmDos_718::frmDos_718() { Rellenar(this); }
      )src"},
      {"/p/Rellenar.cpp", R"src(
        void Rellenar(QWidget* ventana) { Hijo<QLineEdit>(ventana, "txtCodInt")->clear(); }
      )src"},
      {"/p/Vinculo.h", R"src(
        template <class M, std::size_t N>
        void Mostrar(const Campo<M> (&tabla)[N], const M& modelo, const QWidget* editor) {
          for (const Campo<M>& c : tabla) Detalle::Caja(editor, c.caja);
        }
        QWidget* Caja(const QWidget* editor, const char* nombre) {
          return Hijo<QWidget>(editor, nombre);
        }
      )src"},
  });
  // Teclas makes neither button it looks for in its ventana_, so both are charged to it. Names are
  // compared with case: the row "txtNIF" does not cover the binding "txtNif". Rellenar asks both
  // windows for "txtCodInt", but only frmDos_718 has a row for it, so the entry appears for
  // frmUno_718 alone.
  EXPECT_EQ(Nombres(p.NoHechos()),
            (std::vector<std::string>{"Menus:tlb_Ayuda", "Teclas:cmdCancelar", "Teclas:cmdCerrar",
                                      "frmUno_718:txtCodInt", "frmUno_718:txtNif"}));
}

TEST(BusquedasPorNombre, TheScanFindsEveryLookupByNameOutsideHijo) {
  // The text is written with explicit line ends because the result gives line numbers. A call that
  // runs over two lines is reported at the line where it begins. The call without arguments and
  // the one given QString() search by type, so they are not expected.
  const Programa p = Leer({
      {"/p/frmUno_718.cpp",
       "a = findChild<QLabel*>(QStringLiteral(\"x\"))\n"
       "    ->text();\n"
       "if (auto* b = findChild<QLabel*>(nombre)) b->hide();\n"
       "findChild<QLabel*>()->hide();\n"
       "w->findChildren<QPushButton*>(QLatin1String(n));\n"
       "w->findChild<Teclas*>(QString(), Qt::FindDirectChildrenOnly);\n"},
      {"/p/Hijo.h", "if (T* control = ventana->findChild<T*>(nombre)) return control;\n"},
  });
  // The argument lists file names exempt from the rule. Without it the findChild inside Hijo.h,
  // the one place meant to hold such a call, would be reported too.
  EXPECT_EQ(Texto(p.BusquedasConNombre({QStringLiteral("Hijo.h")})),
            (std::vector<std::string>{"/p/frmUno_718.cpp:1", "/p/frmUno_718.cpp:3",
                                      "/p/frmUno_718.cpp:5"}));
}

TEST(BusquedasPorNombre, TheScanFindsEveryPropertyByName) {
  // A name held in a constant, such as kTag, counts the same as a written one, and so does
  // indexOfProperty. The call in the comment is ignored but its line still counts, so the next
  // call is reported at 3. Q_PROPERTY declares a property and does not access one by name.
  const Programa p = Leer({{"/p/Texto.cpp",
                            "l->setProperty(\"text\", x);\n"
                            "// control->property(\"Tag\") in a comment\n"
                            "c->property(kTag).toString();\n"
                            "if (c->metaObject()->indexOfProperty(kText) >= 0) {}\n"
                            "Q_PROPERTY(QString Text READ text WRITE setText)\n"}});
  EXPECT_EQ(Texto(p.PropiedadesPorNombre()),
            (std::vector<std::string>{"/p/Texto.cpp:1", "/p/Texto.cpp:3", "/p/Texto.cpp:4"}));
}

// The program: each lookup by name is Hijo's, which raises fault 730 when
// the control is missing; a name built at run time is Hijo's to check then.
TEST(BusquedasPorNombre, EveryLookupByNameGoesThroughHijo) {
  // ADD_FAILURE does not stop the test, so one run lists every offending place as path and line.
  for (const QString& donde : ElPrograma().BusquedasConNombre({QStringLiteral("Hijo.h")}))
    ADD_FAILURE() << donde.toStdString();
}

// A control carries what the program keeps on it in typed members, never in
// a property found by its name.
TEST(BusquedasPorNombre, NoPropertyIsReadOrWrittenByName) {
  // No file is exempt here, unlike in the lookup test.
  for (const QString& donde : ElPrograma().PropiedadesPorNombre())
    ADD_FAILURE() << donde.toStdString();
}

// A control renamed where it is made, but not where it is looked up, fails
// here rather than when its window opens.
TEST(BusquedasPorNombre, EveryNameAWindowLooksUpIsOneItMakes) {
  const Programa& p = ElPrograma();
  // Besides the window and the name, donde tells where the lookup was found, which may be a shared
  // helper and not the window's own source.
  for (const Busqueda& b : p.NoHechos())
    ADD_FAILURE() << b.ventana.toStdString() << ": " << b.nombre.toStdString() << " ("
                  << b.donde.toStdString() << ")";
  const std::vector<std::string> buscados = Nombres(p.Buscados());
  // A scan that found nothing would leave NoHechos empty and the loop above would pass. This floor
  // makes such a scan fail. It counts distinct window and name pairs, so several lookups of one
  // control add one.
  EXPECT_GT(buscados.size(), 300U);
  // The scan still reaches the forms the program uses: a binding table in a
  // header, a filler handed its window, a helper of another window, a list
  // walked into a lookup, a helper taking a list.
  for (const char* forma :
       {"frmDeclaraciones_718:txtNueEje", "frmDeclarados_718:txtCodInt",
        "frmImpDeclarados_718:txtCodInt", "MenusMDI718:mnuAbrDec",
        "frmDeclaraciones_718:cmdCerrarRtados", "frmDeclaraciones_718:frmBotonesDeclaracion"})
    EXPECT_TRUE(std::binary_search(buscados.begin(), buscados.end(), std::string(forma))) << forma;
}

}  // namespace
