@echo off
rem Lists the board library named by the first argument into lib.txt
rem beside this batch file, with the lister beside it.
"%~dp0shaperpt.exe" %1 "%~dp0lib.txt"
