CQelTSTrigger
{
    tid = "95";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSItemEquip
            {
                idx = "-1";
            }
        }
    }
}
