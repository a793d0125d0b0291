-- User database "718Mod.mdb": declarants, their returns, the declared records
-- of each return with the own data of their book, and the preferences.
--
-- Column order is part of the contract: the library reads whole rows and
-- joins by position, so columns stay in the order written here.
-- Amounts and rates are whole hundredths and dates yyyymmdd numbers; number
-- columns have INTEGER or NUMERIC affinity so that a whole value, also one
-- bound as text, is stored as an exact integer. Text widths are those of the
-- 500-character record where it fixes one; SQLite does not enforce them.
-- Keys numbered by the database use AUTOINCREMENT so that a deleted key is
-- never handed out again.

BEGIN;

CREATE TABLE TDeclarante (
  CSDE        INTEGER PRIMARY KEY AUTOINCREMENT,
  dni_cifd    VARCHAR(9),
  nombred     VARCHAR(40),
  viad        VARCHAR(2),
  domiciliod  TEXT,
  numerod     INTEGER,
  letrad      TEXT,
  escalerad   TEXT,
  pisod       TEXT,
  manod       TEXT,
  codpostald  INTEGER,
  municipiod  TEXT,
  telefonod   VARCHAR(9),
  nombrepd    VARCHAR(40),
  telefonopd  VARCHAR(9),
  nrep        VARCHAR(9)
);

CREATE TABLE TDeclaraciones (
  CSCI       INTEGER PRIMARY KEY AUTOINCREMENT,
  CSDE       INTEGER,
  EJERCICIO  INTEGER,
  PERNUM     INTEGER,
  PERDAD     VARCHAR(1),
  SECDECI    INTEGER,
  COMP       VARCHAR(1),
  SUST       VARCHAR(1),
  DANT       INTEGER
);

-- A declarant's returns are listed and deleted by declarant.
CREATE INDEX TDeclaraciones_CSDE ON TDeclaraciones (CSDE);

-- Declared records: the part common to every book.
CREATE TABLE tOperadores (
  CSDO          INTEGER PRIMARY KEY AUTOINCREMENT,
  CSCI          INTEGER,
  NIF           VARCHAR(9),
  NREP          VARCHAR(9),
  NOMBRE        VARCHAR(40),
  PAIS          VARCHAR(2),
  CNIPR         INTEGER,
  NIFDPR        VARCHAR(20),
  CDTL          VARCHAR(1),
  CDO           VARCHAR(1),
  FDE           INTEGER,
  FDO           INTEGER,
  TIPOIMP       INTEGER,
  BIMP          NUMERIC,
  CUOTA         NUMERIC,
  IMPTF         NUMERIC,
  BASEIMPCOSTE  NUMERIC,
  IDFACTURA     VARCHAR(40),
  NODEREG       VARCHAR(18)
);

CREATE INDEX tOperadores_CSCI ON tOperadores (CSCI);
-- Totals and counts per book of a large return read this index alone.
CREATE INDEX tOperadores_Totales ON tOperadores (CSCI, CDTL, BIMP, CUOTA, IMPTF, BASEIMPCOSTE);

-- Own data of issued invoices (books E and F). The columns from SDI on are
-- those of exercises 2012 (SDI to IPPTDI) and 2014 (MC to MAR); their
-- defaults are those the schema upgrade gives an older database, so a new
-- database and an upgraded one behave alike.
CREATE TABLE tdpfe (
  CSCI     INTEGER,
  CSDO     INTEGER,
  NOFAC    INTEGER,
  NOREG    INTEGER,
  IIA      VARCHAR(80),
  IFR      VARCHAR(40),
  TRE      INTEGER,
  CRE      NUMERIC,
  SDI      NUMERIC DEFAULT 0,
  REFCAT   VARCHAR(25),
  IPM      NUMERIC DEFAULT 0,
  EJERMET  INTEGER DEFAULT 0,
  IPPTDI   NUMERIC DEFAULT 0,
  MC       VARCHAR(1),
  MC_CC    VARCHAR(32),
  FMC      INTEGER DEFAULT 0,
  IC       NUMERIC DEFAULT 0,
  MAR      VARCHAR(1)
);

CREATE INDEX tdpfe_CSCI ON tdpfe (CSCI);
CREATE INDEX tdpfe_CSDO ON tdpfe (CSDO);

-- Own data of received invoices (books R and S); MP to MAR from 2014.
CREATE TABLE tdpfr (
  CSCI   INTEGER,
  CSDO   INTEGER,
  NOFAC  INTEGER,
  NOREG  INTEGER,
  IIA    VARCHAR(80),
  CD     NUMERIC,
  MP     VARCHAR(1),
  MP_CC  VARCHAR(32),
  FMP    INTEGER DEFAULT 0,
  IP     NUMERIC DEFAULT 0,
  MAR    VARCHAR(1)
);

CREATE INDEX tdpfr_CSCI ON tdpfr (CSCI);
CREATE INDEX tdpfr_CSDO ON tdpfr (CSDO);

-- Own data of investment goods (books I and J); PAD is a whole percent.
CREATE TABLE tdpbi (
  CSCI    INTEGER,
  CSDO    INTEGER,
  PAD     INTEGER,
  RAD     NUMERIC,
  IDE     VARCHAR(40),
  RADE    NUMERIC,
  FIU     INTEGER,
  IDBIEN  VARCHAR(17)
);

CREATE INDEX tdpbi_CSCI ON tdpbi (CSCI);
CREATE INDEX tdpbi_CSDO ON tdpbi (CSDO);

-- Own data of certain intra-community operations (book U); here CD is a
-- letter, not an amount as in tdpfr.
CREATE TABLE tdpdoi (
  CSCI     INTEGER,
  CSDO     INTEGER,
  TOI      VARCHAR(1),
  CD       VARCHAR(1),
  CEM      VARCHAR(2),
  PDE      INTEGER,
  DESBIEN  VARCHAR(35),
  DOI      VARCHAR(40),
  POI      VARCHAR(22),
  CP       VARCHAR(10),
  OFOD     VARCHAR(135)
);

CREATE INDEX tdpdoi_CSCI ON tdpdoi (CSCI);
CREATE INDEX tdpdoi_CSDO ON tdpdoi (CSDO);

-- Preferences: interface language ("C" Spanish, "E" Basque) and the
-- update-at-start flag (negative: not chosen yet, so the first start asks).
CREATE TABLE tGeneral (
  Idioma     VARCHAR(1),
  ActOnline  INTEGER
);

INSERT INTO tGeneral (Idioma, ActOnline) VALUES ('C', -1);

COMMIT;
