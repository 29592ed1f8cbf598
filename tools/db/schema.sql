/* The installation database of an Ostrel site: the tables, generators, triggers
   and views that the CTI server keeps and the client reads and writes.
   Run with isql-fb on a database created with DEFAULT CHARACTER SET WIN1250. */

CREATE TABLE UserGroups (
  nGroupID   INTEGER NOT NULL PRIMARY KEY,
  sGroupName VARCHAR(64) NOT NULL
);

CREATE TABLE CtiUsers (
  nUserID       INTEGER NOT NULL PRIMARY KEY,
  sUserName     CHAR(64),
  sUserLastName VARCHAR(64),
  sUserLogin    CHAR(32) NOT NULL,
  sUserPassword CHAR(32) NOT NULL,
  nGroupID      INTEGER,
  sUserIP       CHAR(16),
  sStatus       CHAR(64),
  nPrivileges   INTEGER DEFAULT 0,
  lastSeenDate  DATE,
  lastSeenTime  TIME
);
CREATE UNIQUE INDEX CtiUsers_Login ON CtiUsers (sUserLogin);

CREATE TABLE UserPhones (
  nID            INTEGER NOT NULL PRIMARY KEY,
  nUserID        INTEGER NOT NULL,
  sUserPhone     CHAR(32) NOT NULL UNIQUE,
  sUserPhoneName CHAR(32)
);
CREATE INDEX UserPhones_User ON UserPhones (nUserID);

/* A group name is unique within its base (the same name may stand in the central
   base and in a user's own base: copying a contact takes its group along). */
CREATE TABLE ContactGroups (
  IDGROUP    INTEGER NOT NULL PRIMARY KEY,
  nUserId    INTEGER NOT NULL,
  sGroupName CHAR(64) NOT NULL,
  UNIQUE (nUserId, sGroupName)
);

CREATE TABLE ContactPriv (
  idContactPriv    INTEGER NOT NULL PRIMARY KEY,
  name             VARCHAR(45) NOT NULL,
  JOBPOSITION      VARCHAR(45),
  firstname        VARCHAR(45),
  mobile           VARCHAR(45),
  phone            VARCHAR(45),
  home             VARCHAR(45),
  mail             VARCHAR(50),
  www              VARCHAR(80),
  company          VARCHAR(60),
  address          VARCHAR(160),
  city             VARCHAR(50),
  postcode         VARCHAR(10),
  note             VARCHAR(255),
  CTIusers_nuserid INTEGER NOT NULL,
  nGroupId         INTEGER
);
CREATE INDEX ContactPriv_Owner ON ContactPriv (CTIusers_nuserid);

CREATE TABLE Msg (
  idMessage INTEGER NOT NULL PRIMARY KEY,
  idUserA   INTEGER NOT NULL,
  idUserB   INTEGER NOT NULL,
  datesent  DATE NOT NULL,
  timesent  TIME NOT NULL,
  body      VARCHAR(1000) NOT NULL,
  "GLOBAL"  INTEGER DEFAULT 0,
  Deleted   INTEGER
);

CREATE TABLE Sms (
  nId      INTEGER NOT NULL PRIMARY KEY,
  nDir     INTEGER NOT NULL,
  sDate    DATE NOT NULL,
  sTime    TIME NOT NULL,
  sNumber  CHAR(32) NOT NULL,
  sLine    CHAR(32) NOT NULL,
  sBody    VARCHAR(1000) NOT NULL,
  nState   INTEGER NOT NULL,
  nForward INTEGER,
  nUserId  INTEGER NOT NULL
);
-- A user's SMS, newest first (the SMS list's pages, the unread ones at login).
CREATE DESCENDING INDEX Sms_UserNewest ON Sms (nUserId, nId);

CREATE TABLE TalksIncoming (
  nID        INTEGER NOT NULL PRIMARY KEY,
  sDate      DATE NOT NULL,
  sTime      TIME NOT NULL,
  nLength    INTEGER DEFAULT 0 NOT NULL,
  sNumber    VARCHAR(64),
  sLine      VARCHAR(32),
  sUserPhone VARCHAR(32),
  nUserID    INTEGER
);

CREATE TABLE TalksOutgoing (
  nID        INTEGER NOT NULL PRIMARY KEY,
  sDate      DATE NOT NULL,
  sTime      TIME NOT NULL,
  nLength    INTEGER DEFAULT 0 NOT NULL,
  sNumber    VARCHAR(64),
  sLine      VARCHAR(32),
  sUserPhone VARCHAR(32),
  nUserID    INTEGER
);
CREATE DESCENDING INDEX TalksIncoming_Newest ON TalksIncoming (nID);
CREATE DESCENDING INDEX TalksOutgoing_Newest ON TalksOutgoing (nID);
/* A user's history page, newest first, walks these without reading other users' calls. */
CREATE DESCENDING INDEX TalksIncoming_UserNewest ON TalksIncoming (nUserID, nID);
CREATE DESCENDING INDEX TalksOutgoing_UserNewest ON TalksOutgoing (nUserID, nID);

CREATE TABLE Inst (
  nID   INTEGER NOT NULL PRIMARY KEY,
  sName VARCHAR(128)
);

CREATE TABLE InstRedir (
  NID       INTEGER NOT NULL PRIMARY KEY,
  EVENTDATE DATE NOT NULL,
  EVENTTIME TIME NOT NULL,
  NUSERID   INTEGER NOT NULL,
  NPABXTYPE INTEGER NOT NULL,
  SNUMER    VARCHAR(64),
  NINSTID   INTEGER,
  SCOMMENT  VARCHAR(255)
);

CREATE GENERATOR ID_USERGROUPS;
CREATE GENERATOR ID_CTIUSERS;
CREATE GENERATOR ID_USERPHONES;
CREATE GENERATOR ID_CONTACTGROUPS;
CREATE GENERATOR ID_CONTACTPRIV;
CREATE GENERATOR ID_MSG;
CREATE GENERATOR ID_SMS;
CREATE GENERATOR ID_TALKSINCOMING;
CREATE GENERATOR ID_TALKSOUTGOING;
CREATE GENERATOR ID_INST;
CREATE GENERATOR ID_INSTREDIR;

SET TERM ^ ;
CREATE TRIGGER UserPhones_Id FOR UserPhones BEFORE INSERT AS
BEGIN IF (NEW.nID IS NULL) THEN NEW.nID = GEN_ID(ID_USERPHONES, 1); END^
CREATE TRIGGER ContactGroups_Id FOR ContactGroups BEFORE INSERT AS
BEGIN IF (NEW.IDGROUP IS NULL) THEN NEW.IDGROUP = GEN_ID(ID_CONTACTGROUPS, 1); END^
CREATE TRIGGER ContactPriv_Id FOR ContactPriv BEFORE INSERT AS
BEGIN IF (NEW.idContactPriv IS NULL) THEN NEW.idContactPriv = GEN_ID(ID_CONTACTPRIV, 1); END^
CREATE TRIGGER Msg_Id FOR Msg BEFORE INSERT AS
BEGIN IF (NEW.idMessage IS NULL) THEN NEW.idMessage = GEN_ID(ID_MSG, 1); END^
CREATE TRIGGER Sms_Id FOR Sms BEFORE INSERT AS
BEGIN IF (NEW.nId IS NULL) THEN NEW.nId = GEN_ID(ID_SMS, 1); END^
CREATE TRIGGER TalksIncoming_Id FOR TalksIncoming BEFORE INSERT AS
BEGIN IF (NEW.nID IS NULL) THEN NEW.nID = GEN_ID(ID_TALKSINCOMING, 1); END^
CREATE TRIGGER TalksOutgoing_Id FOR TalksOutgoing BEFORE INSERT AS
BEGIN IF (NEW.nID IS NULL) THEN NEW.nID = GEN_ID(ID_TALKSOUTGOING, 1); END^
CREATE TRIGGER Inst_Id FOR Inst BEFORE INSERT AS
BEGIN IF (NEW.nID IS NULL) THEN NEW.nID = GEN_ID(ID_INST, 1); END^
CREATE TRIGGER InstRedir_Id FOR InstRedir BEFORE INSERT AS
BEGIN IF (NEW.NID IS NULL) THEN NEW.NID = GEN_ID(ID_INSTREDIR, 1); END^
SET TERM ; ^

CREATE VIEW UserPhonesAndName (NUSERID, SUSERPHONE, SUSERPHONENAME, SUSERNAME, SUSERLOGIN, SUSERPASSWORD,
                               NGROUPID, SUSERIP, SSTATUS, lastSeenDate, lastSeenTime) AS
  SELECT p.nUserID, p.sUserPhone, p.sUserPhoneName, u.sUserName, u.sUserLogin, u.sUserPassword,
         u.nGroupID, u.sUserIP, u.sStatus, u.lastSeenDate, u.lastSeenTime
  FROM UserPhones p JOIN CtiUsers u ON u.nUserID = p.nUserID;

CREATE VIEW UserAndGroup (nUserID, sGroupName, sUserName, sUserLastName, sStatus) AS
  SELECT u.nUserID, g.sGroupName, u.sUserName, u.sUserLastName, u.sStatus
  FROM CtiUsers u LEFT JOIN UserGroups g ON g.nGroupID = u.nGroupID;

/* The sender's own row of a message to all users is kept with recipient
   987654321 (0 in older rows) and shows no recipient. */
CREATE VIEW view_msg (IDMESSAGE, USERIDA, USERIDB, DATESENT, TIMESENT, BODY, "GLOBAL", DELETED) AS
  SELECT idMessage, idUserA, NULLIF(NULLIF(idUserB, 0), 987654321), datesent, timesent, body, "GLOBAL", Deleted
  FROM Msg;
/* A user's message page, newest first: the sender and recipient indexes pick
   his rows, the descending one walks them in order without sorting them all. */
CREATE INDEX Msg_Recipient ON Msg (idUserB);
CREATE INDEX Msg_Sender ON Msg (idUserA);
CREATE DESCENDING INDEX Msg_Newest ON Msg (idMessage);

CREATE VIEW HistoryIn (NID, SDATE, STIME, nLength, SNUMBER, SUSERPHONE, NUSERID) AS
  SELECT nID, sDate, sTime, nLength, sNumber, sUserPhone, nUserID FROM TalksIncoming;

CREATE VIEW HistoryOut (NID, SDATE, STIME, nLength, SNUMBER, SUSERPHONE, NUSERID) AS
  SELECT nID, sDate, sTime, nLength, sNumber, sUserPhone, nUserID FROM TalksOutgoing;

COMMIT;
