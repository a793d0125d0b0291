#pragma once
// The main window on fixture databases with one declarant (key 1) and a
// return of many records made the current one, or its returns window open on
// it, the telematic folder in the temporary folder, the submission page's
// address set, and the files the runs write read back.

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTreeWidget>

#include <vector>

#include <gtest/gtest.h>

#include "bench/DeclaracionGrande.h"
#include "program/output/ModelosImpresion.h"
#include "program/output/cImprGrabar.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"
#include "tests/support/program/Teclas.h"

class ImprGrabarPrueba : public PrincipalPrueba {
 protected:
  void SetUp() override {
    PrincipalPrueba::SetUp();
    telematicaAnterior_ = RutaTelematica;
    RutaTelematica = bases_.Ruta(QStringLiteral("telematica"));
    QDir().mkpath(RutaTelematica);
    Declarantes({{"12345678Z", "EMPRESA DE PRUEBA SL"}});
    bases_.EjecutarMod(
        QStringLiteral("UPDATE TDeclarante SET viad = 'CL', domiciliod = 'KALE NAGUSIA', "
                       "numerod = 7, letrad = '', escalerad = '', pisod = '', manod = '', "
                       "codpostald = 48001, municipiod = 'BILBAO', telefonod = '944000000', "
                       "nombrepd = 'CONTACTO', telefonopd = '944000000', nrep = '' "
                       "WHERE CSDE = 1"));
    Bench::EjecutarEn(
        bases_.lec(),
        QStringLiteral("UPDATE TGENERAL SET RutaURL = 'https://presenta.example/718'"));
    Abrir();
  }
  void TearDown() override {
    delete declaraciones_.data();
    RutaTelematica = telematicaAnterior_;
    objSelFichero() = cSelFichero();
    cImprGrabar& estado = objImprGrabar();
    estado.ProcImprimir = 0;
    estado.ModoPresentacion = 0;
    estado.Ejercicio = 0;
    PrincipalPrueba::TearDown();
  }

  // A return of `registros` records of the declarant (year 2015, January,
  // sequence 1) made the current return, with the medium `cddvd`.
  void Declaracion(int registros, int cddvd = 0) {
    const int csci = Bench::DeclaracionGrande(bases_.mod(), registros);
    cDeclarante& d = objDeclarante();
    d.CODDEC = 1;
    d.NIF = QStringLiteral("12345678Z");
    d.nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
    d.NIFRepLegal.clear();
    d.NombrePd = QStringLiteral("CONTACTO");
    d.TelefonoPd = QStringLiteral("944000000");
    cListaDeclaraciones& l = objListaDeclaraciones();
    l.CodDecla = csci;
    l.SECDECI = 1;
    l.Ejercicio = 2015;
    l.Periodo = 1;
    l.Periodicidad = QStringLiteral("1");
    l.NoDeclarados = registros;
    l.Complementaria.clear();
    l.Sustitutiva.clear();
    l.DeclAnterior = 0;
    l.NumDecla = 0;
    l.CDDVD = cddvd;
  }

  // The returns window of declarant 1, its one return of `registros`
  // records selected, as the user finds it after opening the declarant.
  void AbrirDeclaraciones(int registros) {
    csci_ = Bench::DeclaracionGrande(bases_.mod(), registros);
    cDeclarante& d = objDeclarante();
    d.CODDEC = 1;
    d.Modo = cDeclarante::kAbierto;
    d.InicializaDatos();
    objListaDeclaraciones().CodDecla = 0;
    objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
    declaraciones_ = MostrarVentana(QStringLiteral("frmDeclaraciones_718"));
    ASSERT_NE(declaraciones_, nullptr);
    Prueba::Activar(declaraciones_);
    ASSERT_EQ(Prueba::Hijo<QTreeWidget>(declaraciones_, QStringLiteral("lsvDeclaraciones"))
                  ->topLevelItemCount(),
              1);
    ASSERT_EQ(objListaDeclaraciones().CodDecla, csci_);
    ASSERT_EQ(objListaDeclaraciones().NoDeclarados, registros);
  }

  QStringList Ficheros(const QString& carpeta) const {
    return QDir(carpeta).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }

  // The lines of a written file without their CR LF.
  static std::vector<QByteArray> Lineas(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    std::vector<QByteArray> lineas;
    for (const QByteArray& l : f.readAll().split('\n'))
      if (!l.isEmpty()) lineas.push_back(l.chopped(1));
    return lineas;
  }
  // A field of a record, by its place from 1 and its length.
  static QByteArray Campo(const QByteArray& linea, int posicion, int longitud) {
    return linea.mid(posicion - 1, longitud);
  }

  // The returns window AbrirDeclaraciones opened, and its return's key.
  QPointer<QWidget> declaraciones_;
  int csci_ = 0;

 private:
  QString telematicaAnterior_;
};
