CQelTSTrigger
{
    tid = "516";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSToCEvt
            {
                eitype = "4";
                rate0 = "0.5";
            }
        }
    }
}
