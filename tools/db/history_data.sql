/* A long call history for benchmarks: 2,000 users with a telephone each and
   1,000,000 incoming calls. User 1 has a tenth of them (enough for 200 pages
   and more); the rest are spread over the others. */

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= 2000) DO
  BEGIN
    INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges)
      VALUES (:i, 'Użytkownik', :i, 'user' || :i, 'fe01ce2a7fbac8fafaed7c982a04e229', NULL, '', 15);
    INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (:i, 1000 + :i, 'Biurko');
    i = i + 1;
  END
END^

EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE u INTEGER;
BEGIN
  WHILE (i < 1000000) DO
  BEGIN
    u = IIF(MOD(:i, 10) = 0, 1, 2 + MOD(:i, 1999));
    INSERT INTO TalksIncoming (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID)
      VALUES (DATEADD(DAY, :i / 2000, DATE '2025-01-01'), DATEADD(SECOND, MOD(:i * 37, 86400), TIME '00:00:00'),
              IIF(MOD(:i, 3) = 0, 0, MOD(:i, 600)), '0' || (600000000 + MOD(:i * 7919, 99999999)), '1',
              1000 + :u, :u);
    i = i + 1;
  END
END^
SET TERM ; ^
COMMIT;
