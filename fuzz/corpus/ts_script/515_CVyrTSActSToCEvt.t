CQelTSTrigger
{
    tid = "515";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSToCEvt
            {
                eitype = "6";
                otype1 = "3";
                widx1 = "1";
            }
        }
    }
}
