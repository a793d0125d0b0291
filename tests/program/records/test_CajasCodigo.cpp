// A code typed into a code box of the record editor is what the record
// holds once the user leaves the box, also when the box lost the focus for a
// while without being left: to another application, or to its own context
// menu; and typing into a box goes on after such a while.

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

}  // namespace
