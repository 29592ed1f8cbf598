/* A long message list for benchmarks: 200 users and 100,000 stored messages,
   every one written by or to user 1 (half each way, one in fifty to all). */

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= 200) DO
  BEGIN
    INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges)
      VALUES (:i, 'Użytkownik', :i, 'user' || :i, 'fe01ce2a7fbac8fafaed7c982a04e229', NULL, '', 15);
    i = i + 1;
  END
END^

EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE other INTEGER;
BEGIN
  WHILE (i < 100000) DO
  BEGIN
    other = 2 + MOD(:i, 199);
    IF (MOD(:i, 50) = 0) THEN
      INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, "GLOBAL")
        VALUES (1, 987654321, DATEADD(DAY, :i / 500, DATE '2025-01-01'), DATEADD(SECOND, MOD(:i * 37, 86400), TIME '00:00:00'),
                'Wiadomość do wszystkich numer ' || :i, 1);
    ELSE IF (MOD(:i, 2) = 0) THEN
      INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, "GLOBAL")
        VALUES (1, :other, DATEADD(DAY, :i / 500, DATE '2025-01-01'), DATEADD(SECOND, MOD(:i * 37, 86400), TIME '00:00:00'),
                'Wiadomość wysłana numer ' || :i, 0);
    ELSE
      INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, "GLOBAL")
        VALUES (:other, 1, DATEADD(DAY, :i / 500, DATE '2025-01-01'), DATEADD(SECOND, MOD(:i * 37, 86400), TIME '00:00:00'),
                'Wiadomość odebrana numer ' || :i, 0);
    i = i + 1;
  END
END^
SET TERM ; ^
COMMIT;
