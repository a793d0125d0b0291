// A code typed into a code box of the record editor is what the record
// holds once the user leaves the box, also when the box lost the focus for a
// while without being left: to another application, or to its own context
// menu; and typing into a box goes on after such a while. A box the user
// empties leaves its field empty.

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "program/records/cDpdoi.h"
#include "program/shell/controles/Pitido.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

class CajasCodigo : public EditorDeclaradoPrueba {
 protected:
  // Box `nombre` of a new record's editor, on the own-data tab of book U
  // when `propios`, the window active; nullptr when the tab did not show.
  QLineEdit* CajaDeNuevo(const char* nombre, bool propios) {
    AbrirEditor();
    if (propios) {
      ElegirLibro("U");
      AbrirDatosPropios();
      if (HasFatalFailure()) return nullptr;
    }
    Prueba::Activar(ventana_);
    return EnEditor<QLineEdit>(nombre);
  }
};

// The reasons of the focus changes a widget goes through.
class RazonesFoco : public QObject {
 public:
  explicit RazonesFoco(QWidget* caja) { caja->installEventFilter(this); }
  std::vector<Qt::FocusReason> salidas, entradas;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::FocusOut)
      salidas.push_back(static_cast<QFocusEvent*>(evento)->reason());
    if (evento->type() == QEvent::FocusIn)
      entradas.push_back(static_cast<QFocusEvent*>(evento)->reason());
    return false;
  }
};

// How the box loses the focus for a while: to another application, the
// window coming back with the keyboard in the box, or in another control;
// to its own context menu.
enum class Ausencia { kOtraAplicacion, kVueltaAOtroControl, kMenuContextual };

// The box's context menu is opened, by its key, and closed with Escape.
void AbrirYCerrarMenuContextual(QWidget* caja) {
  const QPoint dentro(caja->width() / 2, caja->height() / 2);
  QContextMenuEvent pedir(QContextMenuEvent::Keyboard, dentro, caja->mapToGlobal(dentro));
  QApplication::sendEvent(caja, &pedir);
  QCoreApplication::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "the context menu is open";
  QTest::keyClick(menu, Qt::Key_Escape);
  QCoreApplication::processEvents();
}

// The window comes back with the keyboard in `otro`, which the box never
// hears of.
void VolverAOtroControl(QWidget* otro) {
  QApplication::setActiveWindow(nullptr);
  QCoreApplication::processEvents();
  otro->setFocus(Qt::OtherFocusReason);
  Prueba::Activar(otro->window());
}

void Ausentarse(Ausencia ausencia, QWidget* caja, QWidget* otro) {
  switch (ausencia) {
    case Ausencia::kOtraAplicacion:
      Prueba::OtraAplicacion(caja->window());
      break;
    case Ausencia::kVueltaAOtroControl:
      VolverAOtroControl(otro);
      break;
    case Ausencia::kMenuContextual:
      AbrirYCerrarMenuContextual(caja);
      break;
  }
}

const char* Nombre(Ausencia ausencia) {
  switch (ausencia) {
    case Ausencia::kOtraAplicacion:
      return "another application";
    case Ausencia::kVueltaAOtroControl:
      return "another application, back in another control";
    case Ausencia::kMenuContextual:
      return "context menu";
  }
  return "";
}

TEST_F(CajasCodigo, ACodeTypedIsTakenOnTabAfterTheBoxLostTheFocusForAWhile) {
  struct Caso {
    const char* caja;
    bool propios;  // on the own-data tab of book U
    const char* tecleado;
    const char* muestra;
    std::function<QString()> guardado;
  };
  const Caso casos[] = {
      {"txtPais", false, "de", "DE", [] { return objDeclarado().PAIS; }},
      {"txtClave", false, "3", "3", [] { return QString::number(objDeclarado().CNIPR); }},
      {"txtCDTL", false, "r", "R", [] { return objDeclarado().CDTL; }},
      {"txtCDO", false, "b", "B", [] { return objDeclarado().CDO; }},
      {"txtTOI", true, "b", "B", [] { return objDpdoi().TOI; }},
      {"txtCD", true, "r", "R", [] { return objDpdoi().CD; }},
      {"txtCEM", true, "de", "DE", [] { return objDpdoi().CEM; }},
  };
  for (const Ausencia ausencia :
       {Ausencia::kOtraAplicacion, Ausencia::kVueltaAOtroControl, Ausencia::kMenuContextual}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << c.caja << ", " << Nombre(ausencia));
      QLineEdit* caja = CajaDeNuevo(c.caja, c.propios);
      ASSERT_NE(caja, nullptr);
      QWidget* otro = EnEditor(c.propios ? "txtDESBIEN" : "txtNombre");
      caja->setFocus(Qt::MouseFocusReason);
      Procesar();
      caja->selectAll();
      Prueba::Teclear(caja, QString::fromLatin1(c.tecleado));
      const RazonesFoco razones(caja);
      Ausentarse(ausencia, caja, otro);
      Procesar();
      if (ausencia == Ausencia::kVueltaAOtroControl) {
        ASSERT_EQ(Prueba::Foco(), otro);
        ASSERT_EQ(razones.entradas, std::vector<Qt::FocusReason>{}) << "the box hears nothing";
      } else {
        const Qt::FocusReason razon = ausencia == Ausencia::kOtraAplicacion
                                          ? Qt::ActiveWindowFocusReason
                                          : Qt::PopupFocusReason;
        ASSERT_EQ(razones.salidas, std::vector{razon}) << "the box was not left";
        ASSERT_EQ(razones.entradas, std::vector{razon});
        ASSERT_EQ(Prueba::Foco(), caja);
        Prueba::Pulsar(caja, Qt::Key_Tab, QStringLiteral("\t"));
        Procesar();
      }
      EXPECT_NE(Prueba::Foco(), caja);
      EXPECT_EQ(caja->text().toStdString(), c.muestra);
      EXPECT_EQ(c.guardado().toStdString(), c.muestra);
      // Guardar takes what the box shows; the new record's faults are told
      // in their list.
      Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"),
                             [](QWidget* lista) { lista->close(); });
      QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
      Procesar();
      ASSERT_TRUE(Editor()) << "a new record with faults stays";
      EXPECT_EQ(EnEditor<QLineEdit>(c.caja)->text(), QString::fromLatin1(c.muestra));
      EXPECT_EQ(c.guardado().toStdString(), c.muestra);
      objDeclarado().Modificado = false;
      delete ventana_.data();
    }
  }
}

// Back in a box from another application or from its context menu, the
// typing goes on where it stopped: what was typed before is not selected
// for the next key to replace.
TEST_F(CajasCodigo, TypingGoesOnWhereItStoppedWhenTheFocusComesBack) {
  struct Caso {
    const char* caja;
    bool propios;  // on the own-data tab of book U
    const char* antes;
    const char* despues;
  };
  const Caso casos[] = {
      {"txtPais", false, "D", "E"},
      {"txtNombre", false, "ACME", "SA"},
      {"txtDESBIEN", true, "MESA", "GRANDE"},
  };
  for (const Ausencia ausencia : {Ausencia::kOtraAplicacion, Ausencia::kMenuContextual}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << c.caja << ", " << Nombre(ausencia));
      QLineEdit* caja = CajaDeNuevo(c.caja, c.propios);
      ASSERT_NE(caja, nullptr);
      caja->setFocus(Qt::TabFocusReason);
      Procesar();
      Prueba::Teclear(caja, QString::fromLatin1(c.antes));
      Ausentarse(ausencia, caja, nullptr);
      Procesar();
      ASSERT_EQ(Prueba::Foco(), caja);
      EXPECT_FALSE(caja->hasSelectedText());
      Prueba::Teclear(caja, QString::fromLatin1(c.despues));
      EXPECT_EQ(caja->text(), QString::fromLatin1(c.antes) + QString::fromLatin1(c.despues));
      objDeclarado().Modificado = false;
      delete ventana_.data();
    }
  }
}

// A code typed, left for another application, then tabbed out of, is saved.
TEST_F(CajasCodigo, ACodeTypedBeforeAWindowSwitchIsSaved) {
  Abrir();
  Prueba::VigilarModales();
  const int32_t clave = Prueba::TeclearRegistro(ventana_, Prueba::RegistroU{});
  ASSERT_GT(clave, 0);
  SeleccionarElemento(Tabla(), clave);
  Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->click();
  Procesar();
  ASSERT_TRUE(Editor());
  auto* pais = EnEditor<QLineEdit>("txtPais");
  ASSERT_EQ(pais->text(), QStringLiteral("FR"));
  Prueba::Activar(ventana_);
  pais->setFocus(Qt::MouseFocusReason);
  Procesar();
  pais->selectAll();
  Prueba::Teclear(pais, QStringLiteral("de"));
  Prueba::OtraAplicacion(ventana_);
  Prueba::Pulsar(pais, Qt::Key_Tab, QStringLiteral("\t"));
  Procesar();
  QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
  Procesar();
  ASSERT_TRUE(Lista()) << "saved without faults";
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM tOperadores WHERE PAIS = 'DE'")), 1);
}

// Guardar takes what the code boxes show also when no control takes the
// focus from the box typed in: the button pressed while the window is not
// the active one.
TEST_F(CajasCodigo, GuardarTakesTheCodeBoxesWithoutAFocusChange) {
  struct Caso {
    const char* tecleado;  // none: the box emptied
    const char* guardado;
    int pitidos;
  } casos[] = {{"de", "DE", 0}, {nullptr, "", 0}, {"QQ", "FR", 1}};
  Prueba::RegistroR recibida;
  recibida.comun.pais = QStringLiteral("FR");
  Prueba::VigilarModales();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardado);
    Abrir();
    const int32_t clave = Prueba::TeclearRegistro(ventana_, recibida);
    ASSERT_GT(clave, 0);
    SeleccionarElemento(Tabla(), clave);
    Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->click();
    Procesar();
    ASSERT_TRUE(Editor());
    Prueba::Activar(ventana_);
    auto* pais = EnEditor<QLineEdit>("txtPais");
    pais->setFocus(Qt::TabFocusReason);
    Procesar();
    if (c.tecleado)
      Prueba::Teclear(pais, QString::fromLatin1(c.tecleado));
    else
      Prueba::Pulsar(pais, Qt::Key_Delete);
    QApplication::setActiveWindow(nullptr);
    Procesar();
    const int pitidos = PitidosDados();
    EnEditor<QPushButton>("cmdGuardar")->click();
    Procesar();
    ASSERT_TRUE(Lista()) << "saved";
    EXPECT_EQ(PitidosDados() - pitidos, c.pitidos);
    EXPECT_EQ(bases_.ConsultarMod(
                  QStringLiteral("SELECT PAIS FROM tOperadores WHERE CSDO = %1").arg(clave)),
              QLatin1String(c.guardado));
    delete ventana_.data();
  }
}

// A code box emptied and left leaves its field empty, without a beep; the
// save stores the field empty, or reports it as any required field left
// empty, the typing kept.
TEST_F(CajasCodigo, AnEmptiedCodeBoxLeavesItsFieldEmpty) {
  struct Caso {
    const char* caja;
    bool propios;  // on the own-data tab of book U, else of a received invoice
    std::function<QString()> campo;
    const char* columna;  // in the stored record; none when the field is required
  };
  const Caso casos[] = {
      {"txtPais", false, [] { return objDeclarado().PAIS; }, "PAIS"},
      {"txtClave", false, [] { return QString::number(objDeclarado().CNIPR); }, "CNIPR"},
      {"txtCDO", false, [] { return objDeclarado().CDO; }, "CDO"},
      {"txtCDTL", false, [] { return objDeclarado().CDTL; }, nullptr},
      {"txtCEM", true, [] { return objDpdoi().CEM; }, nullptr},
  };
  // A received invoice with a country, a key and an operation key.
  Prueba::RegistroR recibida;
  recibida.comun.pais = QStringLiteral("FR");
  recibida.comun.claveIdentificacion = QStringLiteral("3");
  recibida.comun.claveOperacion = QStringLiteral("C");
  Prueba::VigilarModales();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caja);
    Abrir();
    const int32_t clave = c.propios ? Prueba::TeclearRegistro(ventana_, Prueba::RegistroU{})
                                    : Prueba::TeclearRegistro(ventana_, recibida);
    ASSERT_GT(clave, 0);
    SeleccionarElemento(Tabla(), clave);
    Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->click();
    Procesar();
    ASSERT_TRUE(Editor());
    if (c.propios) AbrirDatosPropios();
    Prueba::Activar(ventana_);
    auto* caja = EnEditor<QLineEdit>(c.caja);
    ASSERT_FALSE(caja->text().isEmpty());
    caja->setFocus(Qt::TabFocusReason);
    Procesar();
    const int pitidos = PitidosDados();
    Prueba::Pulsar(caja, Qt::Key_Delete);
    Prueba::Pulsar(caja, Qt::Key_Tab, QStringLiteral("\t"));
    Procesar();
    EXPECT_NE(Prueba::Foco(), caja);
    EXPECT_EQ(PitidosDados(), pitidos);
    EXPECT_TRUE(caja->text().isEmpty());
    const QString vacio = c.campo();
    EXPECT_TRUE(vacio.isEmpty() || vacio == u"0") << vacio.toStdString();
    EXPECT_TRUE(objDeclarado().Modificado);

    // Only a required field has its fault list to answer; one that came
    // unasked would be closed as unanswered, a failure.
    bool faltas = false;
    if (!c.columna)
      Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&faltas](QWidget* lista) {
        faltas = true;
        lista->close();
      });
    QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
    Procesar();
    if (c.columna) {
      ASSERT_TRUE(Lista()) << "saved";
      EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSDO = %1 AND "
                                      "(%2 = '' OR %2 = 0)")
                           .arg(clave)
                           .arg(QLatin1String(c.columna))),
                1);
    } else {
      EXPECT_TRUE(faltas) << "the required field is reported";
      ASSERT_TRUE(Editor()) << "the record stays with what was typed";
      EXPECT_TRUE(EnEditor<QLineEdit>(c.caja)->text().isEmpty());
      EXPECT_TRUE(c.campo().isEmpty());
      objDeclarado().Modificado = false;
    }
    delete ventana_.data();
  }
}

}  // namespace
