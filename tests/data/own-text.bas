Attribute VB_Name = "ChislopletModule"
Public Function  Chisloplet()' Chisloplet  ключевое слово для вызова функции на исполнение
Dim Generator
Form1.Print "«Ёж» "+ChrW(1241)+""""
'Предыдущая строчка определяет место вывода функции
End Function
