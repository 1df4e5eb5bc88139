Super6 и Spiel77
только Super6
только Spiel77
ни Super6, ни Spiel77
